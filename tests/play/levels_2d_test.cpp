/*
 * Plays levels that run in 2D physics and judges them by outcome: whether a run ended or finished,
 * how far it went, how long it took and how many stars it won. The parameterized suite takes
 * engine levels from a table to check how hard each level is. The single tests below it load one
 * level each and watch a particular feature there. Load comes before anything is driven.
 */
#include <gtest/gtest.h>

#include "content/cars/car_description.h"
#include "engine/physics2d/world_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/support/guard.h"
#include "game/driving/layers.h"
#include "game/driving/props/meteor_storm.h"
#include "game/driving/props/wall_brick_2d.h"
#include "support/game_2d.h"

using namespace engine;
using namespace game;

namespace {

struct Pace {
  int level;
  int finishEngine;  ///< By this engine level, holding alone finishes it.
  int starsEngine;   ///< Around this one it gives three stars.
};

struct Level2D : testing::TestWithParam<Pace>, test::Game2D {
  // Runs after each case, so an exception that was caught during play still fails the test.
  ~Level2D() override { EXPECT_EQ(CaughtExceptionCount(), 0); }

  const Pace pace = GetParam();
  const int cars = static_cast<int>(content::CarDescription::All().size());
};

TEST_P(Level2D, TakesUpgradesToFinishAndTheyShowInTheDistance) {
  Load(pace.level, 0);
  const Outcome first = HoldThrough();
  EXPECT_FALSE(first.finished);
  Load(pace.level, pace.finishEngine);
  const Outcome later = HoldThrough();
  EXPECT_TRUE(later.finished);
  EXPECT_GT(later.distance, first.distance * 1.15);
  for (const Outcome& run : {first, later}) {
    EXPECT_TRUE(run.ended);
    EXPECT_GT(run.seconds, 10);
    EXPECT_LT(run.seconds, 30);
  }
}

TEST_P(Level2D, EveryCarCanWinThreeStars) {
  for (int car = 0; car < cars; ++car) {
    bool won = false;
    // Searches outwards from the expected engine level: for 8 it tries 8, 7, 9, 6, 10, 5 and 11,
    // and stops at the first run with three stars. The lowest expected level in the table is 8, so
    // the sum stays at 5 or above.
    for (const int off : {0, -1, 1, -2, 2, -3, 3}) {
      Load(pace.level, pace.starsEngine + off, car);
      const Outcome run = HoldThrough();
      if ((won = run.finished && run.stars == 3)) break;
    }
    EXPECT_TRUE(won) << "car " << car;
  }
}

TEST_P(Level2D, StarsAreAGoalForAWeakEngineAndStayWonAsItGrows) {
  struct Row {
    int engineLevel, leastStars, mostStars;
  };
  // The first row forbids three stars without upgrades. The others demand them, from three above
  // the expected engine level (11 for 8) up to 199, so a stronger engine must not lose stars by
  // overshooting.
  const Row rows[] = {{0, 0, 2}, {pace.starsEngine + 3, 3, 3}, {25, 3, 3}, {50, 3, 3}, {199, 3, 3}};
  for (int car = 0; car < cars; ++car) {
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << "car " << car << ", engine " << row.engineLevel);
      Load(pace.level, row.engineLevel, car);
      const Outcome run = HoldThrough();
      EXPECT_GE(run.stars, row.leastStars);
      EXPECT_LE(run.stars, row.mostStars);
    }
  }
}

TEST_P(Level2D, StrongEnginesStayOnTheTrackAndInViewAndOvershootToAFinish) {
  for (int car = 0; car < cars; ++car) {
    for (const int engineLevel : {20 + 9 * car, 199}) {
      SCOPED_TRACE(testing::Message() << "car " << car << ", engine " << engineLevel);
      Load(pace.level, engineLevel, car);
      Start();
      // The wait also ends when things go wrong, so the position reported is where it happened:
      // the car tilted by more than 60 degrees, as the y of its up vector drops below 0.5, or
      // without ground within 5 below it.
      const auto launchedOrAstray = [] {
        const Vec2 position = CarController::Position();
        return Car().AfterJump() || Car().Trans().Up().y < 0.5f ||
               !World2D::Raycast(position, {0, -1}, 5, MaskOf(layers::Ground2D));
      };
      driver.Until(launchedOrAstray, 15);
      ASSERT_TRUE(Car().AfterJump()) << "left the track at " << CarController::Position().x;

      driver.Until([] { return FinishTrigger::IsDone || RunIsOver(); }, 15);
      const Vec2 onScreen = Camera::Main()->WorldToViewportPoint(Car().Trans().Position());
      EXPECT_TRUE((Rect{{0.05f, 0.1f}, {0.95f, 0.9f}}.Contains(onScreen))) << onScreen.x << ", " << onScreen.y;
      const Outcome run = LetGo();
      EXPECT_TRUE(run.ended && run.finished);
    }
  }
}

// Pace{1, 3, 8} means that level 1 is finished at engine 3 and gives three stars around 8. Levels
// 3, 6, 9 and 12 are 3D and have a suite of their own.
INSTANTIATE_TEST_SUITE_P(Campaign, Level2D,
                         testing::Values(Pace{1, 3, 8}, Pace{2, 6, 11}, Pace{4, 5, 10}, Pace{5, 7, 12}, Pace{7, 5, 8},
                                         Pace{8, 6, 10}, Pace{10, 8, 12}, Pace{11, 6, 10}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

struct Features2D : testing::Test, test::Game2D {};

TEST_F(Features2D, CarDoesNotJudderOnScreenInFlight) {
  Load(1, 6);
  ASSERT_TRUE(Launch());
  driver.Wait(1);
  const auto nextPixel = [&] {
    driver.Frame();
    return Vec2(Camera::Main()->WorldToScreenPoint(Car().Trans().Position()));
  };
  Vec2 before = nextPixel(), now = nextPixel();
  for (int frame = 0; frame < 90; ++frame) {
    const Vec2 next = nextPixel();
    // Compares two successive steps on screen: an even flight gives nearly equal ones, say 5.0 and
    // 5.1 pixels, while a judder of 5.0 and 5.3 fails.
    EXPECT_LT(Distance(next - now, now - before), 0.2f);
    before = std::exchange(now, next);
  }
}

TEST_F(Features2D, HoldingInTheAirTurnsAFlipThatLandsOnTheWheels) {
  Load(1, 4);
  ASSERT_TRUE(Launch());
  driver.Release();
  driver.Press(RightHalf);
  driver.Wait(1.2);
  driver.Release();
  ASSERT_TRUE(driver.Until([] { return Car().AnyWheelsTouchingSomething(); }, 5));
  // The rotation is not wrapped, so one full flip reads about 360 and a car that did not turn
  // would read about 0.
  EXPECT_NEAR(Car().CarRigid().Rotation(), 360, 45);
  EXPECT_TRUE(LetGo().ended);
  EXPECT_GT(Car().Trans().Up().y, 0.5f);
}

TEST_F(Features2D, HarbourWallFallsAndTheWaterEndsTheRun) {
  Load(2, 5);
  const std::vector<WallBrick2D*> bricks = Scenes::FindAll<WallBrick2D>();
  const auto standingHigh = [&] {
    return std::ranges::count_if(bricks, [](const WallBrick2D* brick) { return brick->Trans().Position().y > 14; });
  };
  EXPECT_GT(standingHigh(), 20);
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(driver.Until(RunIsOver, 10));
  EXPECT_LT(CarController::Position().y, -10);
  EXPECT_GT(Speed(), 10);
  driver.Wait(4);
  EXPECT_LT(standingHigh(), 5);
}

TEST_F(Features2D, CanyonChuteCarriesACarOnItsRoofToTheFinish) {
  Load(4, 0);
  ASSERT_TRUE(Launch());
  // The car is made of several bodies, so each is set down by its offset from the car and gets the
  // same turn and speed; moving just one would pull the car apart.
  for (Body2D* body : Car().Object().GetAllInChildren<Body2D>()) {
    const Vec2 offset = body->Position() - Vec2(Car().Trans().Position());
    body->SetPosition(Vec2(216, -12.3f) - offset);
    body->SetRotation(body->Rotation() + 180);
    body->SetVelocity({2, 0});
  }
  int forgiven = 0;
  const ListenerId counter = CarController::TriggeredGameOverUpsideDownEvent.AddPermanent([&] { ++forgiven; });
  driver.Wait(1);
  EXPECT_TRUE(LetGo().finished);
  EXPECT_GT(forgiven, 0);
  // The listener holds a reference to the local `forgiven` and the event outlives this test, so it
  // must go before the return.
  CarController::TriggeredGameOverUpsideDownEvent.Remove(counter);
}

TEST_F(Features2D, LiftCarriesAStandingCarToTheRoofThroughAPause) {
  Load(5, 7);
  ASSERT_TRUE(Launch());
  driver.Release();
  ASSERT_TRUE(
      driver.Until([] { return CarController::IgnoreGameOverVelocity && CarController::Position().y < -6; }, 15));
  ASSERT_TRUE(driver.Until([] { return CarController::Position().y > 0; }, 5));
  Time::SetTimeScale(0);
  driver.Wait(0.5);
  Time::SetTimeScale(1);
  const Outcome run = LetGo(10);
  EXPECT_TRUE(run.ended && run.finished);
  EXPECT_EQ(run.stars, 1);
  EXPECT_NEAR(CarController::Position().y, 13.5f, 1.5f);
}

TEST_F(Features2D, MeteorsRainAtTheLaunchAndCanBePutBack) {
  Load(10, 0);
  MeteorStorm& storm = *Scenes::Find<MeteorStorm>();
  const Body2D& meteor = *storm.Object().GetInChildren<Body2D>();
  const Vec2 hanging = meteor.Position();
  ASSERT_TRUE(Launch());
  EXPECT_LT(meteor.Position().y, hanging.y - 3);
  EXPECT_LT(meteor.Position().x, hanging.x - 2);
  storm.Revert();
  driver.Wait(0.5);
  // Half a second later the meteor still hangs in its old place, so it has been stopped as well as
  // moved.
  EXPECT_NEAR(Distance(meteor.Position(), hanging), 0, 0.01f);
}

TEST_F(Features2D, AStarWonFromAboveShowsItsLightUntilItIsTaken) {
  Load(7, 11);
  std::vector<const SceneObject*> lights;
  for (const SpriteRenderer* picture : Scenes::FindAll<SpriteRenderer>()) {
    if (picture->sprite && picture->sprite->name == "props/goals/beam") lights.push_back(&picture->Object());
  }
  // Guards the loop at the end, which would pass on an empty list.
  ASSERT_EQ(lights.size(), 3u);
  ASSERT_TRUE(Launch());
  EXPECT_EQ(LetGo().stars, 3);
  for (const SceneObject* light : lights) EXPECT_FALSE(light->ActiveInHierarchy());
}

TEST_F(Features2D, PickingAnotherCarPutsItOnTheLevel) {
  Settings::SetInt("attemptsCounter", 1);
  Settings::SetInt("cu1", 1);
  Load(1, 0);
  for (const char* control : {"Cars", "Car2"}) {
    driver.Tap(control);
    driver.Wait(1);
  }
  // A second controller would mean that the old car is still on the level.
  ASSERT_EQ(Scenes::FindAll<CarController>().size(), 1u);
  EXPECT_EQ(Car().Object().Name(), "pickup");
}

}  // namespace
