/*
 * Runs whole levels through the Game3D fixture and checks how 3D props behave before, during and
 * after contact with the car. A typical test opens a level, picks its props, starts the run with
 * Fly and then aims the car at a prop with Ram. Kinematic bodies are the sign that a prop is still
 * waiting. When a test is done with the car, it throws it 3000 units up so that later changes
 * cannot be the car's doing.
 */
#include "engine/animation/animation.h"
#include "engine/physics3d/physics_3d.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/props/kinematic_rigid.h"
#include "game/driving/props3d/animation_player.h"
#include "game/driving/props3d/arena_flashes.h"
#include "game/driving/props3d/asteroida.h"
#include "game/driving/props3d/disable_on_wide_vehicles.h"
#include "game/driving/props3d/level_shatter_obstacle.h"
#include "game/driving/props3d/plane_anim.h"
#include "game/driving/props3d/sheep.h"
#include "game/driving/props3d/traffic_car.h"
#include "game/driving/props3d/wall_controller.h"
#include "game/driving/triggers/collider_trigger_event.h"
#include "game/progression/cars/new_car_counter_manager.h"
#include "support/game_3d.h"

using namespace engine;
using namespace game;

namespace {

struct Props3D : test::Game3D {
  /// The first of its kind beyond the ramp.
  template <class T>
  static T& InField() {
    // First means first in the order of FindAll, not nearest. The level must hold such a prop
    // beyond z = 50, because the search result is dereferenced directly.
    const std::vector<T*> all = Scenes::FindAll<T>();
    return **std::ranges::find_if(all, [](const T* prop) { return prop->Trans().Position().z > 50; });
  }
  static bool Waits(const Component& prop) { return prop.Get<Rigidbody3D>()->IsKinematic(); }

  void Ram(const Component& prop, float speed = 40) {
    // The car starts 12 units before the prop and the wait covers 14 at the given speed, so it
    // ends about 2 units past it. At the default 40 that takes 0.35 s.
    Throw(prop.Trans().Position() + Vec3(0, 0.5f, -12), {0, 1, speed});
    driver->Wait(14 / speed);
  }
};

TEST_F(Props3D, LoosePropsSheepAndSpectatorsWaitForTheCarThenFlyOffAndComeDownOnTheGround) {
  Open(Alpine);
  // The last prop in the list serves as a control: nothing aims at it, and it must still be
  // waiting at the end.
  const auto &barrier = InField<KinematicRigid>(), &other = *Scenes::FindAll<KinematicRigid>().back();
  const auto& sheep = InField<Sheep>();
  const auto& fan = InField<AnimationPlayer>();
  Fly();
  EXPECT_TRUE(sheep.Get<Animation>()->IsPlaying() || fan.Get<Animation>()->IsPlaying());

  const std::vector<const Component*> props{&barrier, &sheep, &fan};
  for (const Component* prop : props) {
    ASSERT_TRUE(Waits(*prop));
    // The position is noted before the hit, since a prop that merely stopped being kinematic would
    // not prove that it was pushed forward.
    const float z = prop->Trans().Position().z;
    Ram(*prop);
    EXPECT_FALSE(Waits(*prop));
    EXPECT_GT(prop->Trans().Position().z, z);
  }
  Throw({0, 3000, 0}, {});
  // Eight seconds give the props time to come down. A height above -21 shows that something caught
  // them and they did not fall on without end.
  driver->Wait(8);
  for (const Component* prop : props) EXPECT_GT(prop->Trans().Position().y, -21);
  EXPECT_FALSE(sheep.Get<Animation>()->IsPlaying() || fan.Get<Animation>()->IsPlaying());
  EXPECT_TRUE(Waits(other));
}

TEST_F(Props3D, AWallComesLooseBeforeEvenTheFastestCarMeetsIt) {
  Open(Motorway);
  const auto& wall = *Scenes::FindAll<WallController>().back();
  Fly();
  // At 130 the wait is 14 / 130, about 0.11 s, so the blocks have very little time to come loose.
  Ram(wall, 130);
  for (const Rigidbody3D* block : wall.Object().GetAllInChildren<Rigidbody3D>()) EXPECT_FALSE(block->IsKinematic());
  // More than half of the launch speed is left, which a car stopped by a solid wall would not
  // have.
  EXPECT_GT(Speed(), 70);
}

TEST_F(Props3D, AnObstacleShattersOnceAndARelatedOneWithoutAScore) {
  Open(Stadium);
  auto &hit = InField<LevelShatterObstacle>(), &related = *Scenes::FindAll<LevelShatterObstacle>().back();
  // The obstacles name each other, so the shattering must not bounce back. Exactly two events, one
  // from each, are expected below.
  hit.relatedShatterObjects = {related};
  related.relatedShatterObjects = {hit};
  Fly();
  driver->Wait(1.5);
  // Rewards earned earlier in the run are taken off, so the recorded numbers hold just what the
  // hit brought.
  const int before = Results().totalReward;
  std::vector<int> scored;
  for (auto* obstacle : {&hit, &related}) {
    obstacle->OnTriggered.AddPermanent([&] { scored.push_back(Results().totalReward - before); });
  }
  Ram(hit);
  ASSERT_EQ(scored.size(), 2u);
  // The gain at the last event is one reward of about 20. A second reward for the related obstacle
  // would push it out of the range of 15 to 25.
  EXPECT_NEAR(scored.back(), 20, 5);
  for (auto* obstacle : {&hit, &related}) {
    EXPECT_FALSE(obstacle->wholeObject->ActiveSelf());
    EXPECT_FALSE(obstacle->shatterParent->GetInChildren<Rigidbody3D>()->IsKinematic());
  }
}

TEST_F(Props3D, TrafficDrivesFromTheStartOfTheRunUntilItMeetsTheCarOrAMarkedObstacle) {
  Open(Motorway);
  const std::vector<TrafficCar*> traffic = Scenes::FindAll<TrafficCar>();
  TrafficCar &rammed = *traffic.front(), &blocked = *traffic[1];
  EXPECT_EQ(rammed.Get<Rigidbody3D>()->Velocity(), Vec3(0));
  // The box stands 8 units ahead in z, and the traffic car must still count as driving after Fly.
  AddBox(blocked.Trans().Position() + Vec3(0, 1, 8), Vec3(2));
  Fly();
  EXPECT_GT(rammed.Get<Rigidbody3D>()->Velocity().z, 3);
  EXPECT_TRUE(blocked.IsDriving());

  Ram(rammed, 25);
  EXPECT_FALSE(rammed.IsDriving());
  EXPECT_EQ(rammed.Get<Rigidbody3D>()->Constraints(), Rigidbody3D::None);
  // The projection calls IsDriving on each car and counts those that answer false.
  const auto stopped = [&] { return std::ranges::count(traffic, false, &TrafficCar::IsDriving); };
  Throw({0, 3000, 0}, {});
  // Counted after the ram, so the rammed car is already included and a higher number means that
  // another one stopped without the player's car.
  const auto stoppedSoFar = stopped();
  EXPECT_TRUE(driver->Until([&] { return stopped() > stoppedSoFar; }, 15));
}

TEST_F(Props3D, TheRiverEndsTheRunWithASplash) {
  Open(Motorway);
  Fly();
  // The car is thrown straight down at z = 60 with no forward speed, so the distance in the
  // results has to stay near 60.
  Throw({0, -10, 60}, {0, -60, 0});
  ASSERT_TRUE(driver->Until([] { return Hears(ClipType::waterSplash); }, 1));
  ASSERT_TRUE(UntilResults(8));
  EXPECT_NEAR(Results().totalDistance, 60, 4);
}

TEST_F(Props3D, TheTollGateFollowsTheWidthOfTheSelectedCarBothWays) {
  Open(Motorway);
  const auto& gate = *Scenes::Find<DisableOnWideVehicles>();
  constexpr int Bus = 5;
  // The return to car 0 checks that the swap can be undone. The gate and its replacement must be
  // in opposite states at each step.
  for (const int car : {0, Bus, 0}) {
    NewCarCounterManager::Instance()->ChangeCar(car);
    driver->Wait(0.2);
    EXPECT_EQ(gate.Object().ActiveSelf(), car != Bus);
    EXPECT_EQ(gate.toEnable.at(0)->ActiveSelf(), car == Bus);
  }
}

TEST_F(Props3D, ATriggerEventIsRaisedOnceAndOnlyForTheCar) {
  Open(Alpine);
  SceneObject& zone = AddBox({0, 500, 0}, Vec3(6));
  zone.Get<Collider3D>()->SetTrigger(true);
  std::string log;
  auto& events = zone.Add<ColliderTriggerEvent>();
  events.TriggerEnterEvent.AddPermanent([&] { log += "in "; });
  events.TriggerExitEvent.AddPermanent([&] { log += "out "; });
  // A loose body without the car rests inside the zone from the start, and the log must still be
  // empty after Fly.
  AddBox({0, 500, 0}, Vec3(1)).Add<Rigidbody3D>();
  Fly();
  EXPECT_EQ(log, "");
  Ram(events, 20);
  // The second pass goes through the same zone but may add nothing to the log.
  Ram(events, 20);
  EXPECT_EQ(log, "in out ");
}

TEST_F(Props3D, FlashesAndAsteroidsBeginWithTheRun) {
  Open(Stadium);
  const auto lit = [] {
    return std::ranges::count_if(Scenes::Find<ArenaFlashes>()->Object().Children(), &SceneObject::ActiveSelf);
  };
  EXPECT_EQ(lit(), 0);
  Tap("Start");
  EXPECT_EQ(lit(), 1);

  // The level is chosen through the stored setting, which takes effect with the reload.
  Settings::SetInt("currentSelectedLevelPrefsID", Orbit);
  Reload();
  driver->Wait(2);
  const Transform& rock = Scenes::Find<Asteroida>()->Trans();
  // Position and rotation are copied before the start, because the reference to the transform
  // follows the moving rock. It must turn by more than 5 but stay on its spot.
  const Vec3 place = rock.Position();
  const Quat turn = rock.Rotation();
  Tap("Start");
  EXPECT_GT(Angle(rock.Rotation(), turn), 5);
  EXPECT_NEAR(Distance(rock.Position(), place), 0, 0.01f);
}

TEST_F(Props3D, ThePlaneComesOnEveryThirdRun) {
  Open(Alpine);
  for (const bool comes : {false, true, false}) {
    // Looked up anew in each round, because the reload at the end of the last one replaces the
    // scene.
    const Renderable& plane = *Scenes::Find<PlaneAnim>()->Object().GetInChildren<Renderable>();
    driver->Tap("Start");
    // The plane must stay hidden for the first 3 s in each run. In the second it then appears
    // within the next 5 s, in the others it does not.
    EXPECT_FALSE(driver->Until([&] { return plane.Enabled(); }, 3));
    EXPECT_EQ(driver->Until([&] { return plane.Enabled(); }, 5), comes);
    Reload();
  }
}

}  // namespace
