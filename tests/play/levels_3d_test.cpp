/*
 * Drives the cars over the 3D levels and compares the runs with the level files. The suite loads
 * the landscape from the level's own file, so track, terrain and gates can be checked apart from
 * the scene. A run is watched up to the results page while the worst deviations are recorded, and
 * is judged after that. Two further tests switch between 3D and 2D levels in one session.
 */
#include "content/cars/car_description.h"
#include "content/levels/level3d/landscape.h"
#include "engine/math/random.h"
#include "engine/physics3d/physics_3d.h"
#include "engine/render/camera.h"
#include "game/driving/cameras/camera_move.h"
#include "game/driving/readouts/distance_manager.h"
#include "game/driving/triggers/finish_flag_2d.h"
#include "game/driving/triggers/finish_trigger.h"
#include "game/progression/cars/new_car_counter_manager.h"
#include "support/game_3d.h"

using namespace engine;
using namespace game;

namespace {

struct Level {
  int number;
  const char* name;

  // Pads the number to two digits: 3 and "alpine" give "levels/03_alpine.json", 12 and "orbit"
  // give "levels/12_orbit.json".
  std::string File() const {
    return std::string("levels/") + (number < 10 ? "0" : "") + std::to_string(number) + "_" + name + ".json";
  }
};

constexpr Level Levels[] = {{3, "alpine"}, {6, "motorway"}, {9, "stadium"}, {12, "orbit"}};

struct Levels3D : test::Game3D, testing::WithParamInterface<Level> {
  void Open(int upgrades) {
    Game3D::Open(GetParam().number, upgrades);
    land = content::Landscape::Of(GetParam().File(), Data::Load(GetParam().File()));
  }

  // The level is reloaded so that the new car begins with a fresh run.
  void TakeCar(int car) {
    NewCarCounterManager::Instance()->ChangeCar(car);
    Reload();
  }

  /// Follows a started run to its results, and checks its way over the track and through the gates.
  void WatchRun() {
    float offTrack = 0, belowGround = 0, furthest = 0;
    int leastDistanceShown = 0;
    // The condition doubles as a probe: it updates the extremes whenever the driver asks and says
    // yes at the results page. On a timeout the assertion leaves this method, but the caller goes
    // on.
    ASSERT_TRUE(driver->Until(
        [&] {
          const Vec3 at = Car().Trans().Position();
          if (auto* readout = DistanceManager::Instance())
            leastDistanceShown = std::min(leastDistanceShown, readout->CurrentDistance());
          if (!Car().HasLaunched() && at.z < 0)
            offTrack = std::max(offTrack, std::abs(at.y - land->track.PointAt(at.z).y));
          if (Car().HasLanded()) belowGround = std::max(belowGround, land->terrain.HeightAt(at.x, at.z) - at.y);
          furthest = std::max(furthest, at.z);
          return CurrentBoard() == Board::resultPage;
        },
        45));
    EXPECT_LT(offTrack, 0.35f);
    // Just after the launch the car is drawn up to a step behind where it is.
    EXPECT_EQ(leastDistanceShown, 0);
    // A car without wheels lies on its floor, which is above its origin.
    EXPECT_LT(belowGround, 1.5f);
    EXPECT_TRUE(Car().HasLaunched());

    const auto gates = land->level["gates"].AsList<float>();
    const auto gatesUpTo = [&](float z) { return std::ranges::count_if(gates, [&](float gate) { return gate < z; }); };
    // A gate within 3 of the furthest point may count or not. With gates at 100, 200 and 300 and a
    // furthest z of 201, one star or two are accepted.
    EXPECT_GE(FinishFlag2D::ReachedStars, gatesUpTo(furthest - 3));
    EXPECT_LE(FinishFlag2D::ReachedStars, gatesUpTo(furthest + 3));
    EXPECT_EQ(FinishTrigger::IsDone, FinishFlag2D::ReachedStars > 0);
  }

  void RunEveryCar(int upgrades, int leastStars) {
    Open(upgrades);
    for (size_t car = 0; car < content::CarDescription::All().size(); ++car) {
      SCOPED_TRACE(content::CarDescription::All()[car].id);
      TakeCar(car);
      driver->Tap("Start");
      Hold();
      WatchRun();
      // Lets go before the next car, which must start without a held press.
      driver->Release();
      EXPECT_GE(FinishFlag2D::ReachedStars, leastStars);
      EXPECT_FALSE(Body().IsKinematic()) << "the run was cut short";
    }
  }

  std::shared_ptr<const content::Landscape> land;
};

TEST_P(Levels3D, EveryCarEndsARunWithoutUpgrades) { RunEveryCar(0, 0); }
TEST_P(Levels3D, EveryCarFinishesAtUpgrade50) { RunEveryCar(50, 1); }
TEST_P(Levels3D, EveryCarGetsThreeStarsAtUpgrade199) { RunEveryCar(199, 3); }

TEST_P(Levels3D, ARunEndsEvenIfThePlayerNeverHolds) {
  Open(0);
  constexpr int Aeroplane = 7;  // Its brakes are the strongest for its weight.
  for (const int car : {0, Aeroplane}) {
    TakeCar(car);
    driver->Tap("Start");
    // Nothing is held after Start, so the run has to reach the results page by itself within the
    // time limit of WatchRun.
    WatchRun();
  }
}

TEST_P(Levels3D, ACarThatOvershootsTheWholeLevelHasFinished) {
  Open(0);
  Fly();
  Throw({0, 3000, 200}, {0, 0, 1500});
  ASSERT_TRUE(UntilResults(15));
  EXPECT_TRUE(FinishTrigger::IsDone);
  EXPECT_EQ(FinishFlag2D::ReachedStars, 3);
}

TEST_P(Levels3D, ThingsArePlacedOnTheGroundThatTheCarHits) {
  Open(0);
  // The fixed seed gives the same 200 points every time. Odd turns take a positive x and even ones
  // a negative x, both at least 25 from the middle.
  RandomStream dice(1);
  for (int i = 0; i < 200; ++i) {
    const float x = dice.Range(25.f, 80.f) * (i % 2 ? 1 : -1), z = dice.Range(140.f, 3000.f);
    const auto hit = Physics3D::Raycast({x, 900, z}, -axis::Up, 2000, MaskOf(DefaultLayer));
    ASSERT_TRUE(hit);
    ASSERT_NEAR(hit->point.y, land->terrain.HeightAt(x, z), 0.01f) << x << ", " << z;
  }
}

INSTANTIATE_TEST_SUITE_P(All, Levels3D, testing::ValuesIn(Levels), [](const auto& info) { return info.param.name; });

using Rigs = test::Game3D;

TEST_F(Rigs, GoingBetweenA3DAndA2DLevelLeavesNothingOfTheOtherKind) {
  Open(Orbit);
  const auto choose = [&](const char* level) {
    Tap("Levels");
    Tap(level);
  };
  choose("Level1");
  EXPECT_FALSE(Car().Object().ActiveInHierarchy());
  EXPECT_NE(Camera::Main(), CameraMove::Instance()->cam);
  EXPECT_FALSE(CanTap("UpgradeBoost"));

  choose("Level3");
  // Orbit was opened first, so gravity that it or the 2D level left behind would show here.
  EXPECT_EQ(Physics3D::Gravity(), Physics3D::DefaultGravity);
  EXPECT_EQ(Camera::Main(), CameraMove::Instance()->cam);
  ASSERT_TRUE(Jump());
  driver->Release();

  // The second switch to 2D comes after a 3D jump, so the car and the speed readout of a level in
  // use must vanish too.
  Reload();
  choose("Level1");
  Tap("Start");
  EXPECT_FALSE(Car().Enabled());
  for (const std::string& text : playtest::VisibleTexts()) EXPECT_EQ(text.find("km/h"), text.npos);
}

TEST_F(Rigs, TheDevelopersTeleportFinishesALaunchedRunOnEitherKindOfLevel) {
  Open(Orbit, 0, {}, R"({"_GAME_DEBUG": "true"})");
  for (const char* control : {"Developer", "TeleportEnabled", "Developer"}) Tap(control);
  for (const char* level : {"Level1", "Level3"}) {
    SCOPED_TRACE(level);
    Tap("Levels");
    Tap(level);
    driver->Tap("Start");
    Hold();
    // Car() is the 3D car here, which is off on Level1, so the launch is read from the state of
    // the game instead.
    ASSERT_TRUE(driver->Until([] { return playtest::GameState::Read().launched; }, 20));
    driver->Release();
    driver->Tap("Teleport");
    ASSERT_TRUE(UntilResults());
    // The track runs along x on a 2D level and along z on a 3D one.
    const Vec3 finish = FinishTrigger::FinishWorldPos();
    EXPECT_GE(Results().totalDistance, std::max(finish.x, finish.z) - 3);
    EXPECT_TRUE(FinishTrigger::IsDone);
    EXPECT_GE(FinishFlag2D::ReachedStars, 1);
    EXPECT_TRUE(driver->Until([] { return CanTap("NextLevel"); }, 10));
    // Clears the finished run before the next level is chosen.
    Reload();
  }
}

}  // namespace
