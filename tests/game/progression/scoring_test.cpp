/*
 * Turns, drifts and reports distances by hand, then checks how many coins the points manager adds
 * to the run's total. The Scoring fixture puts a bare rigid body in place of the car, so that
 * rotation is exact. Payment comes only once the banners have run, which is why the tests read it
 * through Paid(). One case drives a real 3D run to its results instead.
 */
#include "engine/physics3d/rigidbody_3d.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/progression/results/result_screen_manager.h"
#include "game/progression/scoring/points_manager.h"
#include "support/running_game.h"

using namespace engine;
using namespace game;

namespace {

class Scoring : public test::RunningGame {
 protected:
  void SetUp() override {
    Launch();
    // Factors of different sizes show in the sum which trick was paid: 1000 for a turn about z,
    // 100 for a positive one about x and 10 for a negative one.
    Points().pointsToCoinsFactor = {{1000, 100, 10, 2, 1, 1, 1, 20}};
    body = SceneObject::Create("Tumbler").Add<Rigidbody3D>();
    Points().ChangeTargetTrans(body);
    Points().StartCheckingPoints();
  }

  static PointsManager& Points() { return *PointsManager::Instance(); }
  /// What has been paid once the banners are through.
  int Paid() {
    driver->Until([] { return !Points().pointsNotificationCorutineRunning; }, 20);
    // Emptying the total makes each call report just what was paid since the last one.
    return std::exchange(ResultScreenManager::Instance()->totalReward, 0);
  }
  /// Degrees about the body's own axes, at a turn a second.
  void Turn(Vec3 degrees) {
    // A turn a second is 6 degrees a frame, so 168 degrees take 28 frames. The axis is converted
    // anew in each frame because it moves with the body.
    for (int frame = 0; frame < RoundToInt(Length(degrees) / 6); ++frame) {
      body->SetAngularVelocity(body->Trans().TransformDirection(Normalized(degrees)) * 2.f * Pi);
      driver->Frame();
    }
    body->SetAngularVelocity({});
  }
  void Drift(double seconds) {
    Points().AddDriftPoints();
    driver->Wait(seconds);
    Points().CancelDrift();
  }

  Ref<Rigidbody3D> body;
};

using Run3D = test::RunningGame;

TEST_F(Run3D, SkipPressedAfterTheCarHasFinishedStillLeadsToTheResults) {
  Launch({{"lu3", 1}, {"currentSelectedLevelPrefsID", 3}});
  Tap("Start");
  driver->Press({0.5f, 0.5f});
  ASSERT_TRUE(driver->Until([] { return RearWheelDrive::Instance()->HasLaunched(); }, 30));
  driver->Release();
  // By now the car has finished by itself, and "Skip" must still lead to the results.
  ASSERT_TRUE(driver->Until([] { return RearWheelDrive::Instance()->AwaitsResults(); }, 45));
  driver->Tap("Skip");
  ASSERT_TRUE(driver->Until([] { return CanTap("Get") || CanTap("NextLevel"); }, 15));
  EXPECT_GT(ResultScreenManager::Instance()->totalReward, 0);
}

TEST_F(Scoring, AFlipCountsFromHalfwayAndEachSenseOnItsOwn) {
  Turn({168, 0, 0});
  EXPECT_EQ(Paid(), 0);
  // The 168 degrees before fall short of 180. These 24 bring them to 192, and the flip counts.
  Turn({24, 0, 0});
  EXPECT_EQ(Paid(), 100);
  Turn({-192, 0, 0});
  EXPECT_EQ(Paid(), 10);
}

TEST_F(Scoring, TheSameTrickAgainMakesOneComboPaidOnce) {
  // Counts fall at 180, 540 and 900 degrees, so 930 make three flips at 10 each, held back until
  // the combo is over.
  Turn({-930, 0, 0});
  EXPECT_EQ(ResultScreenManager::Instance()->totalReward, 0);
  EXPECT_EQ(Paid(), 30);
}

TEST_F(Scoring, ATrickWhoseCountFallsBackIsAnnouncedAgain) {
  Turn({0, 0, 192});
  Turn({192, 0, 0});
  driver->Wait(0.1);
  EXPECT_EQ(Paid(), 2 * 1000 + 2 * 100);
}

TEST_F(Scoring, OnlyALongDriftPaysAndEachForItself) {
  Drift(2);
  EXPECT_EQ(Paid(), 0);
  for (int drift = 0; drift < 2; ++drift) {
    Drift(5);
    // Both drifts pay the same, so the second doesn't build on the first.
    EXPECT_EQ(Paid(), 40);
  }
}

TEST_F(Scoring, HurryingPaysAllButShowsOnlyTheTotalDistance) {
  Points().SetSpeedUp(true, true);
  Points().AddJumpSpeedPoints(120);
  Points().AddDistancePoints(80);
  EXPECT_FALSE(Points().pointsNotificationCorutineRunning);
  Points().AddTotalDistancePoints(95);
  EXPECT_TRUE(Points().pointsNotificationCorutineRunning);
  // All three amounts are paid, 120 + 80 + 95 = 295, though only the last one started a banner.
  EXPECT_EQ(Paid(), 295);
}

TEST_F(Scoring, InLiveOpsOnlyHitsScore) {
  GameManager::liveOps = true;
  Turn({400, 0, 0});
  Drift(5);
  Points().AddJumpSpeedPoints(120);
  EXPECT_EQ(Paid(), 0);
  std::set<int> values;
  // The value of a hit varies, so many are needed to see all three.
  for (int hit = 0; hit < 40; ++hit) {
    Points().ShowHitNotification({});
    values.insert(Paid());
  }
  EXPECT_EQ(values, (std::set{15, 20, 25}));
}

}  // namespace
