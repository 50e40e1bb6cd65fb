#include "engine/particles/particle_system.h"
#include "engine/physics3d/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/driving/cameras/camera_move.h"
#include "game/driving/car3d/boost_bar.h"
#include "game/driving/car3d/car_damage_controller.h"
#include "game/driving/car3d/car_lights.h"
#include "game/driving/car3d/car_part.h"
#include "game/driving/car3d/scene_car.h"
#include "game/driving/car3d/skidmarks.h"
#include "game/driving/markers/flag_marker.h"
#include "game/driving/markers/marker.h"
#include "game/driving/readouts/speedometer.h"
#include "game/driving/triggers/finish_trigger.h"
#include "game/flow/graphics/quality_manager.h"
#include "game/progression/cars/new_car_counter_manager.h"
#include "support/frames.h"
#include "support/game_3d.h"

using namespace engine;
using namespace game;

namespace {

using State = CameraMove::State;

struct Car3D : test::Game3D {
  static std::vector<WheelCollider*> Wheels() { return Car().Object().GetAllInChildren<WheelCollider>(); }
  static int WheelsOn() { return std::ranges::count_if(Wheels(), &Component::Enabled); }
  static bool BrakeLightsAreOn() { return Car().stopMatRend->SharedMaterial()->GetColor() == Color{1, 0, 0, 1}; }
  static CarDamageController& Damage() { return *Car().carDamageController; }
  static float DentOf(size_t zone) {
    return Damage().zones[zone].blendedMesh->BlendShapeWeight(Damage().zones[zone].blendedMeshID);
  }
  static bool IsOnCar(const Component& part) { return part.Object().IsUnder(Car().Object()); }

  /// A blow that deepens the zone's dent by that much.
  void Strike(size_t index, float depth) {
    const CarDamageController::Zone& zone = Damage().zones[index];
    const float gain = SqrLength(zone.blendDirection) * zone.blendForceMultiplier * Damage().collisionForceFactor;
    Damage().AddCollisionVector(Car().Trans().TransformDirection(zone.blendDirection * depth / gain));
  }
};

TEST_F(Car3D, HoldingDrivesTheRearWheelsWithMarksAndDustAndLettingGoBrakesAllFour) {
  Open(Alpine, 10);
  const Vec3 start = Car().Trans().Position();
  driver->Wait(2);
  EXPECT_NEAR(Distance(Car().Trans().Position(), start), 0, 0.02f);

  driver->Tap("Start");
  Hold();
  driver->Wait(1.5);
  EXPECT_TRUE(Hears(ClipType::engineLoop));
  EXPECT_FALSE(BrakeLightsAreOn());
  for (const WheelCollider* wheel : Wheels()) {
    const bool rear = wheel->Trans().LocalPosition().z < 0;
    EXPECT_EQ(wheel->motorTorque > 300, rear);
    EXPECT_EQ(wheel->Object().GetInChildren<ParticleSystem>()->ParticleCount() > 0, rear);
  }
  EXPECT_FALSE(Skidmarks::Instance()->Get<MeshRenderer>()->GetMesh()->Indices().empty());

  driver->Release();
  EXPECT_TRUE(BrakeLightsAreOn());
  for (const WheelCollider* wheel : Wheels()) {
    EXPECT_EQ(wheel->motorTorque, 0);
    EXPECT_EQ(wheel->brakeTorque, 10 * Car().maxAngle);
  }
}

TEST_F(Car3D, TheBoostBurnsOnlyWhileHeldAndOnlyUntilItsTimeIsUp) {
  Open(Alpine, 10);
  const float& bar = BoostBar::Instance()->barImage->fillAmount;
  ASSERT_TRUE(Jump());
  EXPECT_TRUE(Car().IsBoosting());
  EXPECT_FALSE(Hears(ClipType::engineLoop));
  driver->Wait(0.5);
  driver->Release();
  const float left = bar;
  EXPECT_NEAR(left, 0.55f, 0.1f);
  driver->Wait(1);
  EXPECT_EQ(bar, left);
  EXPECT_TRUE(Hears(ClipType::flyLoop));

  const float coasting = Body().Velocity().z;
  Hold();
  driver->Wait(0.5);
  EXPECT_GT(Body().Velocity().z, coasting + 2);
  EXPECT_TRUE(CameraMove::Instance()->Shake());
  driver->Wait(0.5);
  EXPECT_FALSE(Car().IsBoosting());
  EXPECT_FALSE(CameraMove::Instance()->Shake());
  driver->Release();
  Hold();
  EXPECT_FALSE(Car().IsBoosting());
}

TEST_F(Car3D, OnlyStaticGroundMoreThanHalfASecondAfterTheLaunchIsALanding) {
  Open(Alpine);
  int firstHits = 0;
  Car().additionalEvents.FirstCollisionEvent.AddPermanent([&] { ++firstHits; });
  AddBox({0, 500, 5}, {20, 20, 1});
  SceneObject& loose = AddBox({0, 600, 5}, {20, 20, 1});
  loose.Add<Rigidbody3D>(600).useGravity = false;
  ASSERT_TRUE(Jump());
  driver->Release();

  Throw({0, 500, 0}, {0, 0, 30});
  driver->Wait(0.3);
  EXPECT_LT(Body().Velocity().z, 10);
  EXPECT_EQ(DentOf(0), 0);
  EXPECT_EQ(firstHits, 0);
  Throw({0, 700, 0}, {});
  driver->Wait(0.4);

  const int reward = Results().totalReward;
  Throw({0, 600, 0}, {0, 0, 30});
  driver->Wait(0.3);
  EXPECT_GT(DentOf(0), 0);
  EXPECT_EQ(firstHits, 1);
  EXPECT_TRUE(Hears(ClipType::hitHorn));
  EXPECT_GT(Results().totalReward, reward);
  EXPECT_EQ(loose.Tag(), "hitPointAdded");
  EXPECT_FALSE(Car().HasLanded());

  Throw({0, 500, 0}, {0, 0, 30});
  driver->Wait(0.3);
  EXPECT_TRUE(Car().HasLanded());
  EXPECT_EQ(firstHits, 1);
}

TEST_F(Car3D, AGentleLandingOnTheWheelsCountsAndSoDoesARestOnLooseProps) {
  Open(Alpine);
  AddBox({0, 499.5f, 0}, {40, 1, 40});
  Fly();
  Throw({0, 500.4f, 0}, {});
  EXPECT_TRUE(UntilResults(10));
  EXPECT_FALSE(Body().IsKinematic());

  Reload();
  AddBox({0, 499.5f, 0}, {40, 1, 40}).Add<Rigidbody3D>().SetKinematic(true);
  Fly();
  Throw({0, 500.4f, 0}, {});
  EXPECT_TRUE(UntilResults(12));
}

TEST_F(Car3D, AWholeRunGoesThroughTheCameraStatesWithTheCarInViewAndEndsAtItsFlag) {
  Open(Alpine, 20);
  std::vector<State> states{CameraMove::Instance()->CameraState()};
  driver->Tap("Start");
  Hold();
  Vec2 furthest;
  ASSERT_TRUE(driver->Until(
      [&] {
        const CameraMove& chase = *CameraMove::Instance();
        if (chase.CameraState() != states.back()) states.push_back(chase.CameraState());
        const Vec2 seen = chase.cam->WorldToViewportPoint(Car().Trans().TransformPoint(axis::Up));
        furthest = glm::max(furthest, glm::abs(seen - 0.5f));
        return CurrentBoard() == Board::resultPage;
      },
      30));
  EXPECT_EQ(states, (std::vector{State::start, State::downhill, State::beforeJump, State::jump, State::landing,
                                 State::finish}));
  EXPECT_LT(std::max(furthest.x, furthest.y), 0.25f);

  const Vec3 rest = Car().Trans().Position(), flag = FlagMarker::Instance()->Trans().Position();
  EXPECT_NEAR(Results().totalDistance, rest.z, 4);
  EXPECT_NEAR(Distance(Vec2(flag.x, flag.z), Vec2(rest.x + 3.5f, rest.z)), 0, 1);
  EXPECT_GT(DentOf(0), 0);
  EXPECT_GT(Results().totalReward, Results().totalDistance / 2);
  for (const ClipType loop : {ClipType::flyLoop, ClipType::boostLoop, ClipType::skidmarksLoop})
    EXPECT_FALSE(Hears(loop));
}

TEST_F(Car3D, SkipEndsAFlightInPlaceWhereTheRemoteValueSaysSoButNeverPaysTwice) {
  Open(Alpine, 0, {}, R"({"_GAME_SHOW_END_PANEL_VARIANT": "2"})");
  Tap("Start");
  Tap("Skip");
  EXPECT_EQ(CurrentBoard(), Board::playMenu);

  Fly();
  driver->Tap("Skip");
  EXPECT_TRUE(Body().IsKinematic());
  EXPECT_FALSE(Car().stopMatRend->Enabled());
  EXPECT_FALSE(Hears(ClipType::flyLoop) || Hears(ClipType::waterSplash));
  ASSERT_TRUE(UntilResults(8));
  EXPECT_NEAR(Results().totalDistance, Car().Trans().Position().z, 4);

  Reload();
  int stops = 0;
  GameManager::Instance()->OnGameplayStop.AddPermanent([&] { ++stops; });
  Fly();
  ASSERT_TRUE(driver->Until([] { return CameraMove::Instance()->CameraState() == State::finish; }, 30));
  const int reward = Results().totalReward;
  driver->Tap("Skip");
  // As a reset zone would, if the car crept into one now.
  Car().SoftResetGameplay(false);
  driver->Wait(6);
  EXPECT_EQ(stops, 1);
  EXPECT_LT(Results().totalReward - reward, Results().totalDistance);
}

TEST_F(Car3D, ASkipAfterTheLandingKeepsItsDistanceAndASkipInTheAirKeepsTheFlightQuiet) {
  Open(Alpine, 0, {}, R"({"_GAME_SHOW_END_PANEL_VARIANT": "2"})");
  AddBox({0, 499.5f, 0}, {40, 1, 40});
  AddBox({0, 499.5f, 80}, {40, 1, 40});
  const ui::Text& landed = *Speedometer::Instance()->speedometerDistanceTxt;
  Fly();
  Throw({0, 500.4f, 0}, {0, 0, 5});
  driver->Wait(0.3);
  ASSERT_TRUE(Car().HasLanded());
  const std::string distance = landed.String();
  // Still rolling, it touches the ground again, which arms a second landing that never comes.
  Throw({0, 500.4f, 80}, {0, 0, 5});
  driver->Wait(0.3);
  driver->Tap("Skip");
  EXPECT_TRUE(Body().IsKinematic());
  EXPECT_EQ(landed.String(), distance);
  ASSERT_TRUE(UntilResults(8));

  Reload();
  Fly();
  ASSERT_TRUE(Hears(ClipType::flyLoop));
  driver->Tap("Skip");
  Hold();
  driver->Wait(0.2);
  driver->Release();
  driver->Wait(0.2);
  EXPECT_FALSE(Hears(ClipType::flyLoop) || Hears(ClipType::boostLoop));
}

TEST_F(Car3D, ByDefaultSkipRestartsTheLevelAndTheTeleportFinishesIt) {
  Open(Alpine);
  Fly();
  Tap("Skip");
  EXPECT_EQ(CurrentBoard(), Board::playMenu);

  Car().TeleportAtTheEnd();
  EXPECT_LT(Car().Trans().Position().z, 0);
  Fly();
  Car().TeleportAtTheEnd();
  ASSERT_TRUE(UntilResults());
  EXPECT_TRUE(FinishTrigger::IsDone);
}

TEST_F(Car3D, ACarHeldUpBeforeTheLaunchRestartsTheLevelInsteadOfShowingResults) {
  Open(Alpine);
  AddBox(Car().Trans().Position() + Vec3(0, 0, 4), {30, 30, 1});
  driver->Tap("Start");
  Hold();
  ASSERT_EQ(CurrentBoard(), Board::gamePlay);
  bool showedResults = false;
  EXPECT_TRUE(driver->Until(
      [&] {
        showedResults |= CurrentBoard() == Board::resultPage;
        return CurrentBoard() == Board::playMenu;
      },
      10));
  EXPECT_FALSE(showedResults);
  driver->Release();
}

TEST_F(Car3D, DentsAddUpShrinkTheHullAndCostLightsThenOneWheelThenAll) {
  Open(Alpine);
  Fly();
  Throw({0, 3000, 0}, {});
  Damage().frontWheelDetachFactor = 0.8f;
  std::vector<std::string> lost;
  Damage().WheelDetachEvent.AddPermanent([&](const std::string& name) { lost.push_back(name); });

  Strike(0, 0.1f);
  EXPECT_EQ(DentOf(0), 0);
  driver->Wait(0.4);
  Strike(0, 0.5f);
  Strike(0, 0.5f);
  EXPECT_NEAR(DentOf(0), 50, 0.1f);
  EXPECT_NEAR(Damage().zones[0].collidersTrans->LocalScale().z, (1 + Damage().zones[0].colliderMinScale.z) / 2, 0.01f);
  EXPECT_FALSE(Damage().headlights[0]->ActiveSelf());
  EXPECT_EQ(WheelsOn(), 4);

  for (const auto& [depth, dent, wheels] : {std::tuple{0.5f, 100, 3}, {0.3f, 130, 2}, {2, 250, 2}}) {
    driver->Wait(0.4);
    Strike(0, depth);
    EXPECT_NEAR(DentOf(0), dent, 0.1f);
    EXPECT_EQ(WheelsOn(), wheels);
  }
  EXPECT_NEAR(Distance(Damage().zones[0].collidersTrans->LocalScale(), Damage().zones[0].colliderMinScale), 0, 1e-4f);
  std::ranges::sort(lost);
  EXPECT_EQ(lost, (std::vector<std::string>{"Front Left", "Front Right"}));
  EXPECT_EQ(DentOf(2), 0);
}

TEST_F(Car3D, PartsHoldUntilASecondAfterTheLaunchThenFallByDentOrKnocksAndEachOnlyOnce) {
  Open(Alpine);
  const std::vector<CarPart*> parts = Car().Object().GetAllInChildren<CarPart>();
  ASSERT_GE(parts.size(), 4u);
  for (CarPart* part : parts) part->dependentBlendMeshID = 2;
  CarPart &first = *parts[0], &second = *parts[1], &knocked = *parts[2];
  first.dependentBlendMeshID = CarPart::AnyDent;
  first.fallOffTrigger = 0.5f;
  first.dependentCarParts = {second};
  second.dependentCarParts = {first};
  int falls = 0;
  for (CarPart* part : parts) part->FallOffEvent.AddPermanent([&] { ++falls; });

  Strike(1, 0.6f);
  EXPECT_EQ(falls, 0);
  Fly();
  Strike(3, 0.6f);
  EXPECT_EQ(falls, 2);
  EXPECT_FALSE(IsOnCar(first) || IsOnCar(second));
  EXPECT_NEAR(second.Get<Rigidbody3D>()->Velocity().z, Body().Velocity().z, 0.15f * Speed());

  Collider3D& ground = *AddBox({}, Vec3(1)).Get<Collider3D>();
  int knocks = 0;
  for (; IsOnCar(knocked) && knocks < 20; ++knocks) static_cast<Component&>(knocked).OnTriggerEnter3D(ground);
  EXPECT_GT(knocks, knocked.minCollisionCounter);
  EXPECT_LE(knocks, knocked.minCollisionCounter + 4);
}

TEST_F(Car3D, AHitOnTheHullSlowsItsSpinUntilASecondAndAHalfAfterTheLastOne) {
  Open(Alpine);
  AddBox({0, 500, 5}, {20, 20, 1}).Add<Rigidbody3D>().SetKinematic(true);
  Fly();
  const float drag = Body().angularDrag;
  for (int hit = 0; hit < 2; ++hit) {
    Throw({0, 500, 2}, {0, 0, 8});
    driver->Wait(0.2);
    Throw({0, 900, 0}, {});
    driver->Wait(1);
    EXPECT_FLOAT_EQ(Body().angularDrag, 10 * drag);
  }
  driver->Wait(0.6);
  EXPECT_FLOAT_EQ(Body().angularDrag, drag);
}

TEST_F(Car3D, ABarrelRollTurnsItOnceAndSlowMotionComesBackToFullSpeed) {
  Open(Alpine);
  Fly();
  Throw({0, 3000, 0}, {});
  Car().StartBarellRoll();
  driver->Wait(0.6);
  EXPECT_LT(Car().Trans().Up().y, -0.9f);
  driver->Wait(1);
  EXPECT_GT(Car().Trans().Up().y, 0.9f);

  Car().StartRoutine(Car().SloMoCor());
  driver->Wait(0.4);
  EXPECT_EQ(Time::TimeScale(), 0.1f);
  driver->Wait(1.3);
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(Car3D, TheWaitingCameraWidensForAWideCarAndNarrowsAgain) {
  Open(Alpine);
  constexpr int Bus = 5;
  for (const auto& [car, fieldOfView] : {std::pair{Bus, 90}, {0, 60}}) {
    NewCarCounterManager::Instance()->ChangeCar(car);
    driver->Wait(8);
    EXPECT_EQ(CameraMove::Instance()->cam->fieldOfView, fieldOfView);
  }
}

TEST_F(Car3D, HeadlightsShineOnlyOnDarkLevelsInHighQuality) {
  Open(Stadium, 0, {{"hqEnabled", 1}});
  const auto shineInRun = [&] {
    EXPECT_EQ(Scenes::Find<CarLights>(), nullptr);
    Tap("Start");
    return Scenes::Find<CarLights>() != nullptr;
  };
  EXPECT_TRUE(shineInRun());
  QualityManager::Instance()->SetHqEnabled(false);
  Reload();
  EXPECT_FALSE(shineInRun());
  QualityManager::Instance()->SetHqEnabled(true);
  Settings::SetInt("currentSelectedLevelPrefsID", Alpine);
  Reload();
  EXPECT_FALSE(shineInRun());
}

TEST_F(Car3D, ASceneCarRollsWithItsWheelsShowsItsSpeedAndBrakesToAStop) {
  Open(Alpine);
  AddBox({0, 499.5f, 0}, {40, 1, 400});
  SceneObject& object = SceneObject::Instantiate([](SceneObject& root) {
    root.Trans().SetPosition({0, 500, 0});
    root.Add<Rigidbody3D>(500).SetMassBox({0, 0.4f, 0}, {2, 1, 3});
    for (const Vec3& centre : {Vec3(-1, 0.35f, 1), Vec3(1, 0.35f, 1), Vec3(-1, 0.35f, -1), Vec3(1, 0.35f, -1)}) {
      root.AddChild("Axle", centre).Add<WheelCollider>();
    }
    auto& car = root.Add<SceneCar>();
    car.wheelShape = [](SceneObject& wheel) { wheel.SetName("Tyre"); };
    car.stopMatRend = root.Add<MeshRenderer>();
  });
  object.Get<Rigidbody3D>()->SetVelocity({0, 0, 10});
  driver->Wait(1);
  EXPECT_NEAR(Speedometer::Instance()->currentSpeed, 33, 3);
  EXPECT_NE(object.FindChild("Tyre")->Trans().LocalRotation(), Quat());

  object.Get<SceneCar>()->forceBraking = true;
  driver->Frame();
  EXPECT_EQ(object.Get<MeshRenderer>()->SharedMaterial()->GetColor(), (Color{1, 0, 0, 1}));
  driver->Wait(4);
  EXPECT_NEAR(Speedometer::Instance()->currentSpeed, 0, 0.1f);
}

TEST(SkidmarkRing, JoinsSectionsFarEnoughApartAndForgetsTheOldest) {
  Skidmarks& marks = *SceneObject::Instantiate([](SceneObject& root) {
                        root.Add<MeshRenderer>();
                        root.Add<Skidmarks>().maxMarks = 4;
                      }).Get<Skidmarks>();
  const Mesh& mesh = *marks.Get<MeshRenderer>()->GetMesh();
  const auto reach = [&] {
    test::RunFrames();
    return Vec2(mesh.LocalBounds().min.z, mesh.LocalBounds().max.z);
  };
  EXPECT_EQ(marks.AddSkidMark({0, 0, 0}, 1, -1), 0);
  EXPECT_EQ(marks.AddSkidMark({0, 0, 0.05f}, 1, 0), 0);
  EXPECT_EQ(marks.AddSkidMark({0, 0, 5}, -0.2f, 0), -1);
  EXPECT_EQ(marks.AddSkidMark({0, 0, 1}, 1.7f, 0), 1);
  EXPECT_EQ(marks.AddSkidMark({0, 0, 2}, 0.5f, 1), 2);
  EXPECT_EQ(reach(), Vec2(1, 2));
  EXPECT_NEAR(mesh.LocalBounds().Size().x, marks.markWidth, 1e-5f);
  EXPECT_EQ(mesh.Vertices().back().color.a, 128);

  for (int section = 3; section < 9; ++section) marks.AddSkidMark({0, 0, section}, 1, section - 1);
  EXPECT_EQ(reach(), Vec2(6, 8));
  marks.ClearSkidmarks();
  EXPECT_TRUE(mesh.Vertices().empty());
}

TEST(LandingMarker, GrowsAcrossTheTrackQuicklyOnTheRampAndSlowlyAndFarOffIt) {
  SceneObject& line = SceneObject::Create("Line");
  line.Trans().SetLocalScale({8, 1, 2});
  auto& marker = line.Add<Marker>();
  EXPECT_FALSE(line.ActiveSelf());
  marker.Show({5, 1, 30}, true);
  test::RunSeconds(0.55);
  EXPECT_EQ(line.Trans().Position(), Vec3(0, 1, 30));
  EXPECT_EQ(line.Trans().LocalScale(), Vec3(8, 1, 2));
  marker.Show({}, false);
  test::RunSeconds(2.5);
  EXPECT_NEAR(line.Trans().LocalScale().x, 500, 10);
}

}  // namespace
