/*
 * Puts the live-ops parts on small stages inside a launched 3D level: the choice of mission, the
 * target that shatters, slow motion and the result screen. SetUp stores a variant and a mission
 * number before the launch and then replaces the mission list, so rewards and progress have known
 * values. The stages are built by hand and watched through the shared mission manager, the time
 * scale and the stored coins. Most checks depend on timing, so the waits fall just before or after
 * a change.
 */
#include "content/theme/theme.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "engine/physics3d/shape_colliders.h"
#include "game/driving/props3d/affect_on_kinematic_rigids.h"
#include "game/progression/live_ops/live_ops_manager.h"
#include "game/progression/live_ops/live_ops_result_screen_controller.h"
#include "game/progression/live_ops/live_ops_scene_manager.h"
#include "game/progression/live_ops/live_ops_slow_motion_trigger.h"
#include "game/progression/live_ops/live_ops_target.h"
#include "game/progression/upgrades/car_parameter_manager.h"
#include "support/running_game.h"

using namespace engine;
using namespace game;

namespace {

/// The live-ops components on small stages of their own, in a 3D level.
class LiveOpsParts : public test::RunningGame {
 protected:
  void SetUp() override {
    Launch({{"lu3", 1}, {"currentSelectedLevelPrefsID", 3}, {"lovi", 5}, {"lomi", 1}});
    // Replaced after the launch, so InitMissions has to run again to take up the new list. Mission
    // 1 is current and pays 100, and mission 2 follows with 200.
    Missions().missionsParameters = {{}, {.rewardValue = 100}, {.rewardValue = 200}};
    Missions().InitMissions(false);
  }

  static LiveOpsManager& Missions() { return *LiveOpsManager::Instance(); }

  static LiveOpsResultScreenController& BuildResults() {
    using namespace content::theme;
    SceneObject& root = SceneObject::Instantiate(
        [](SceneObject& object) {
          auto& board = object.Add<LiveOpsResultScreenController>();
          // The loop goes over pointers to the fields, so that each gets a slide of its own
          // instead of changing a copy.
          for (Ref<GuiRectAnim>* part : {&board.boardAnim, &board.getButtonAnim, &board.videoButtonAnim,
                                         &board.continueButtonAnim, &board.videoAdRewardAnim}) {
            *part = Slide(object, Fill(), From::up);
          }
          board.nextRewardTxt = Number(object, "", Fill(), 40);
        },
        Scenes::FindObject("Canvas-Boards"));
    return *root.Get<LiveOpsResultScreenController>();
  }
};

TEST_F(LiveOpsParts, TheVariantsRepeatAndOnlyTheCurrentMissionAppears) {
  SceneObject& variants = SceneObject::Create("Variants");
  for (int v = 0; v < 4; ++v) {
    SceneObject& variant = variants.AddChild("Variant");
    variant.SetActive(false);
    // A name holds ten times the variant plus the mission. All objects start inactive, so whatever
    // is found later was switched on by the scene manager.
    for (int m = 0; m < 3; ++m) variant.AddChild("Mission " + std::to_string(10 * v + m)).SetActive(false);
  }
  variants.Add<LiveOpsSceneManager>().variantParent = variants;
  driver->Frame();
  // The stored variant 5 exceeds the four that exist and wraps to 5 % 4 = 1. With mission 1 that
  // gives 11.
  EXPECT_TRUE(Scenes::FindObject("Mission 11"));
  EXPECT_FALSE(Scenes::FindObject("Mission 10") || Scenes::FindObject("Mission 1"));
}

TEST_F(LiveOpsParts, APushedPropShattersTheTargetAndEndsTheSlowMotion) {
  // High above the level, so that nothing but the prop touches the target.
  const Vec3 place{0, 3000, 0};
  SceneObject& target = SceneObject::Create("Target");
  target.Trans().SetPosition(place);
  target.Add<SphereCollider3D>(2.f).SetTrigger(true);
  SceneObject& shards = target.AddChild("Shards");
  SceneObject& shard = shards.AddChild("Shard", {3, 0, 0});
  // Kinematic and a trigger, the shard neither falls nor collides until the target breaks and
  // frees it.
  shard.Add<Rigidbody3D>().SetKinematic(true);
  shard.Add<BoxCollider3D>().SetTrigger(true);
  target.Add<LiveOpsTarget>().shatterParent = shards;

  auto& zone = target.AddChild("Zone").Add<LiveOpsSlowMotionTrigger>();
  zone.EnableSlowMotion();
  driver->Wait(0.1);
  EXPECT_EQ(Time::TimeScale(), 0.2f);

  SceneObject& prop = SceneObject::Create("Prop");
  // Starts above the target's radius of 2 and falls into it, so the hit comes from physics and not
  // from a call.
  prop.Trans().SetPosition(place + Vec3(0, 3, 0));
  prop.Add<AffectOnKinematicRigids>().rigid = prop.Add<Rigidbody3D>();
  prop.Add<SphereCollider3D>();
  ASSERT_TRUE(driver->Until([] { return Missions().win; }, 5));
  driver->Wait(0.4);
  // The scale climbs evenly from 0.2 to 1. At 0.6 it is halfway after 0.4 seconds, and after 0.9
  // it has arrived.
  EXPECT_NEAR(Time::TimeScale(), 0.6f, 0.03f);
  EXPECT_FALSE(shard.Get<Collider3D>()->IsTrigger());
  // The shard sits at x = 3, so a push away from the centre drives it along positive x.
  EXPECT_GT(shard.Get<Rigidbody3D>()->Velocity().x, 5) << "blown away";
  driver->Wait(0.5);
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(StoredInt("lomi"), 2);
}

TEST_F(LiveOpsParts, SlowMotionSetsInAFrameAfterTheCarEntersAndRecoversAtOnce) {
  auto& zone = SceneObject::Create("Zone").Add<LiveOpsSlowMotionTrigger>();
  driver->Frame();
  zone.EnableSlowMotion();
  // The call itself changes nothing yet. The slowdown shows after the wait.
  EXPECT_EQ(Time::TimeScale(), 1);
  driver->Wait(0.1);
  EXPECT_EQ(Time::TimeScale(), 0.2f);

  zone.DisableSlowMotion();
  // The recovery makes its first step inside the call, and 0.3 seconds later it is complete,
  // faster than after a win.
  EXPECT_GT(Time::TimeScale(), 0.25f);
  driver->Wait(0.3);
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(LiveOpsParts, TheResultsPayOneOfTheirTwoAmounts) {
  CarParameterManager::Instance()->currentParameters.coinsMultiplier = 0.125f;
  LiveOpsResultScreenController& board = BuildResults();
  // One frame lets the new screen start before the event is raised.
  driver->Frame();
  BoardManager::Instance()->OnBoardShow.Raise(Board::liveOps_resultPage);
  driver->Wait(1.4);
  // The button comes in between 1.4 and 1.6 seconds after the board is shown.
  EXPECT_FALSE(board.getButtonAnim->show);
  driver->Wait(0.2);
  EXPECT_TRUE(board.getButtonAnim->show);
  // The multiplier is a bonus on top: the next reward is 200 * 1.125 = 225.
  EXPECT_EQ(board.nextRewardTxt->String(), "225");

  board.AddVideoReward();
  board.ButtonGet();
  // The current reward of 100 becomes 112.5 and is cut to 112 before the video multiplies it by
  // four, so 448 is paid and not 450. Get must not add the single amount again.
  EXPECT_EQ(Coins(), 4 * 112);
}

}  // namespace
