#include <gtest/gtest.h>

#include "engine/physics2d/axle_2d.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/joint_2d.h"
#include "engine/physics2d/world_2d.h"
#include "game/driving/car2d/car_touch_types.h"
#include "game/driving/car2d/part_2d.h"
#include "game/driving/car2d/part_2d_cpi.h"
#include "game/driving/layers.h"
#include "game/driving/triggers/collider_2d_trigger_event.h"
#include "game/driving/triggers/trigger_reset.h"
#include "game/progression/wallet/coins_manager.h"
#include "support/game_2d.h"

using namespace engine;
using namespace game;

namespace {

struct Car2D : testing::Test, test::Game2D {
  Car2D() { Load(1, 0); }

  /// Leaves the launched car adrift high over the level, with the finger lifted.
  void Drift(Vec2 velocity = {3, 0}) {
    ASSERT_TRUE(Launch());
    driver.Release();
    World2D::SetGravity({});
    // Only the parts on hinges would be left behind by a move of the car as a whole.
    for (Part2D* part : Car().Object().GetAllInChildren<Part2D>()) part->Object().SetActive(false);
    CarController::SetPosition({20, 200, 0});
    CarController::SetVelocity(velocity);
    CarController::SetAngularVelocity(0);
  }

  static SceneObject& AddZone(Vec2 center, Vec2 size) {
    SceneObject& zone = SceneObject::Create("Zone");
    zone.Trans().SetPosition({center, 0});
    zone.Add<Collider2D>(Shape2D::Box(size), Collider2D::Trigger);
    return zone;
  }

  static bool WheelsAreOn() { return Car().frontwheel->Enabled() && Car().backwheel->Enabled(); }
};

TEST_F(Car2D, DrivesOnlyWhileHeldAndThenNeverLosesHorizontalSpeed) {
  driver.Tap("Start");
  driver.Wait(1);
  EXPECT_LT(Speed(), 1);

  driver.Press(RightHalf);
  float fastest = 0;
  ASSERT_TRUE(driver.Until(
      [&] {
        if (Car().AfterJump()) return true;
        EXPECT_GE(CarController::Velocity().x, fastest - 1e-3f);
        fastest = CarController::Velocity().x;
        return false;
      },
      10));
  EXPECT_TRUE(Car().frontwheel->IsMotorOn());
  driver.Release();
  EXPECT_FALSE(Car().frontwheel->IsMotorOn() || Car().backwheel->IsMotorOn());
}

TEST_F(Car2D, BoostGrowsWithTheEngineLevelBeyondTheDrivesLimit) {
  const auto boostAt = [&](int engineLevel) {
    Load(11, engineLevel);
    Start();
    driver.Until([] { return Car().AfterJump(); }, 20);
    const float before = Speed();
    EXPECT_TRUE(Car().boostObject->ActiveSelf());
    driver.Until([] { return Car().AfterJumpDelay(); }, 1);
    EXPECT_FALSE(Car().boostObject->ActiveSelf());
    driver.Release();
    return std::pair(before, Speed() - before);
  };
  const auto [driveAt100, boostAt100] = boostAt(100);
  const auto [driveAt150, boostAt150] = boostAt(150);
  EXPECT_NEAR(driveAt150, driveAt100, 0.5f);
  // 12 times 0.166 m/s a level, which the body shares with the wheels and parts.
  EXPECT_NEAR((boostAt150 - boostAt100) / 50, 12 * 0.166f * 100 / 122.5f, 0.05f);
}

TEST_F(Car2D, AirPaysAfterADelayAndPausesAtAContact) {
  const auto earned = [] { return CoinsManager::Instance()->AirCoinsValue(); };
  Drift();
  driver.Wait(0.6);
  EXPECT_EQ(earned(), 0);
  ASSERT_TRUE(driver.Until([&] { return earned() > 0; }, 0.4));
  EXPECT_EQ(earned(), 6);
  driver.Wait(1.15);
  EXPECT_EQ(earned(), 6 + 7 + 7 + 8 + 8 + 9);
  EXPECT_EQ(ResultScreenManager::Instance()->totalReward, earned());

  SceneObject& pebble = AddZone(Vec2(CarController::Position()) + Vec2(0, 0.3f), Vec2(0.1f));
  pebble.Get<Collider2D>()->SetTrigger(false);
  pebble.Add<Body2D>(0.01f);
  ASSERT_TRUE(driver.Until([] { return Car().AirTimeReset(); }, 0.2));
  pebble.Destroy();
  const int before = earned();
  driver.Wait(1.2);
  EXPECT_EQ(earned(), before);
  ASSERT_TRUE(driver.Until([&] { return earned() > before; }, 0.4));
  EXPECT_EQ(earned(), before + 6);
}

TEST_F(Car2D, SlownessEndsTheRunUnlessHeldOrForgiven) {
  Drift();
  int stops = 0, forgiven = 0;
  GameManager::Instance()->OnGameplayStop.Add(&Car(), [&] { ++stops; });
  CarController::TriggeredGameOverVelocityEvent.Add(&Car(), [&] { ++forgiven; });
  driver.Press(LeftHalf);
  CarController::SetVelocity({});
  driver.Wait(0.5);
  EXPECT_FALSE(RunIsOver());

  SceneObject& zone = AddZone(CarController::Position(), {30, 30});
  zone.Add<Collider2DTriggerEvent>().ignoreGameOverVelocity = true;
  driver.Wait(0.1);
  driver.Release();
  driver.Wait(0.5);
  EXPECT_FALSE(RunIsOver());
  EXPECT_GT(forgiven, 25);

  zone.Trans().SetPosition({0, 500, 0});
  driver.Wait(0.1);
  EXPECT_TRUE(RunIsOver());
  EXPECT_FALSE(WheelsAreOn());
  Car().GameOver(true);
  EXPECT_EQ(stops, 1);
  GameManager::Instance()->OnGameplayStop.Remove(&Car());
}

TEST_F(Car2D, RoofEndsTheRunOnlyOnTheGroundAndOutsideAForgivingZone) {
  Drift({2, 0});
  driver.Press(LeftHalf);
  Car().CarRigid().SetAngularVelocity(150);
  ASSERT_TRUE(driver.Until([] { return Car().Trans().Up().y < -0.8f; }, 5));
  Car().CarRigid().SetAngularVelocity(0);
  driver.Wait(0.3);
  EXPECT_FALSE(RunIsOver());

  SceneObject& zone = AddZone(CarController::Position(), {30, 30});
  zone.Add<Collider2DTriggerEvent>().ignoreGameOverUpsideDown = true;
  SceneObject& ground = AddZone(Vec2(CarController::Position()) - Vec2(0, 2.6f), {30, 1});
  ground.Get<Collider2D>()->SetTrigger(false);
  ground.SetLayer(layers::Ground2D);
  zone.Get<Collider2D>()->IgnoreCollision(*ground.Get<Collider2D>());
  ground.SetActive(false);
  driver.Wait(0.1);
  ground.SetActive(true);
  driver.Wait(0.3);
  EXPECT_FALSE(RunIsOver());
  zone.Get<Collider2D>()->SetEnabled(false);
  driver.Wait(0.1);
  EXPECT_TRUE(RunIsOver());
}

TEST_F(Car2D, SkipRestartsBeforeTheLaunchAndWrecksAfterIt) {
  const Ref<CarController> first = Car();
  driver.Tap("Start");
  driver.Wait(2);
  driver.Tap("Skip");
  driver.Wait(1);
  EXPECT_FALSE(first);

  Load(1, 0);
  ASSERT_TRUE(Launch());
  driver.Release();
  const std::vector<Part2D_CPI*> panels = Car().Object().GetAllInChildren<Part2D_CPI>();
  driver.Tap("Skip");
  EXPECT_TRUE(RunIsOver());
  EXPECT_FALSE(WheelsAreOn());
  for (const Part2D_CPI* panel : panels) {
    EXPECT_TRUE(panel->IsDetached());
    EXPECT_GT(panel->Get<Body2D>()->Velocity().x, 10);
  }

  // The wreck tumbling into a zone that restarts the level must not take the results away.
  const Ref<CarController> wreck = Car();
  AddZone(CarController::Position(), {30, 30}).Add<TriggerReset>().hardReset = true;
  driver.Wait(1);
  EXPECT_TRUE(wreck);
}

TEST_F(Car2D, PartsHoldThroughTheHardestBoostAndComeOffInACrash) {
  const auto joints = [] { return Car().Object().GetAllInChildren<Joint2D>().size(); };
  const auto panels = [] { return Car().Object().GetAllInChildren<Part2D_CPI>().size(); };
  const auto solidParts = [] {
    return std::ranges::count_if(Car().Object().GetAllInChildren<Part2D>(),
                                 [](const Part2D* part) { return part->IsColliderEnabled(); });
  };
  const size_t allJoints = joints(), allPanels = panels();
  Load(11, 199);
  const auto solidAtStart = solidParts();
  ASSERT_GT(solidAtStart, 0);
  Start();
  driver.Wait(0.5);
  EXPECT_EQ(solidParts(), 0) << "the parts cannot catch on the track while it drives";
  ASSERT_TRUE(driver.Until([] { return Car().AfterJumpDelay() || RunIsOver(); }, 20) && Car().AfterJump());
  driver.Wait(0.1);
  EXPECT_EQ(solidParts(), solidAtStart);
  EXPECT_EQ(joints(), allJoints);
  EXPECT_EQ(panels(), allPanels);
  driver.Release();

  Load(5, 6);
  HoldThrough();
  EXPECT_LT(joints(), allJoints);
  EXPECT_LT(panels(), allPanels);
}

TEST_F(Car2D, PanelCountsAtMostOneHitASecondAndNoneFromSoftThings) {
  Drift();
  Part2D_CPI& door = *Car().Object().FindChild("door")->Get<Part2D_CPI>();
  const auto buildBonnet = [&](SceneObject& object) {
    object.Add<Body2D>(1, true);
    object.Add<Collider2D>(Shape2D::Box({1, 1}), Collider2D::Trigger);
    auto& panel = object.Add<Part2D_CPI>();
    panel.detachMinMaxRandom = {2, 2};
    panel.partConnected = {door};
    door.partConnected = {panel};
  };
  Part2D_CPI& bonnet = *SceneObject::Instantiate(buildBonnet, &Car().Object()).Get<Part2D_CPI>();
  SceneObject& obstacle = AddZone({}, Vec2(1));
  Collider2D& solid = *obstacle.Get<Collider2D>();
  solid.SetTrigger(false);
  const auto hit = [&](int times) {
    for (int i = 0; i < times; ++i) Broadcast(bonnet.Object(), [&](Component& part) { part.OnTriggerEnter2D(solid); });
  };

  obstacle.SetTag(std::string(tags::DontDestroyCar));
  for (int second = 0; second < 2; ++second, driver.Wait(1.05)) hit(1);
  EXPECT_FALSE(bonnet.IsDetached());
  obstacle.SetTag("Untagged");
  hit(5);
  EXPECT_FALSE(bonnet.IsDetached());
  driver.Wait(1.05);
  hit(1);
  EXPECT_TRUE(bonnet.IsDetached());
  EXPECT_TRUE(door.IsDetached());
}

TEST_F(Car2D, LosingAnObligatoryPartEndsTheRun) {
  constexpr int Aeroplane = 7;
  Load(11, 0, Aeroplane);
  ASSERT_TRUE(Launch());
  const Ref<SceneObject> propeller = Car().Object().FindChild("propeller");
  const auto wrench = [&](const char* part) {
    for (int frame = 0; frame < 4; ++frame, driver.Frame()) {
      Car().Object().FindChild(part)->Get<Body2D>()->AddForce({0, 10'000});
    }
  };
  // It holds for as long as the tail does.
  wrench("propeller");
  wrench("tail");
  driver.Wait(1);
  EXPECT_FALSE(RunIsOver());
  wrench("propeller");
  driver.Wait(0.3);
  EXPECT_FALSE(RunIsOver());
  driver.Wait(0.4);
  EXPECT_TRUE(RunIsOver());
  driver.Wait(4);
  EXPECT_FALSE(propeller->ActiveSelf());
}

TEST_F(Car2D, TouchesTurnItAsTheModeSays) {
  struct Case {
    bool bothDirections, touchOnce;
    Vec2 place;
    float least, most;  // The spin after half a second's touch.
  };
  Drift({1.5f, 0});
  for (const Case& c : {Case{false, true, LeftHalf, 15, 40},
                        {false, true, RightHalf, 70, 125},
                        {true, true, RightHalf, -40, -15},
                        {true, false, LeftHalf, 70, 125},
                        {true, false, RightHalf, -125, -70}}) {
    CarTouchTypes::IsBothDirections = c.bothDirections;
    CarTouchTypes::IsTouchOnce = c.touchOnce;
    CarController::SetAngularVelocity(0);
    // A press counts only if a physics step follows its frame.
    driver.Until([] { return Time::PhysicsBlend() > 0.45f && Time::PhysicsBlend() < 0.9f; }, 1);
    driver.Press(c.place);
    driver.Wait(0.5);
    EXPECT_GT(CarController::AngularVelocity(), c.least) << c.least;
    EXPECT_LT(CarController::AngularVelocity(), c.most) << c.most;
    driver.Release();
    driver.Wait(3);
  }
}

}  // namespace
