/*
 * Ends runs artificially and follows the coins from the distance reward through the result board
 * into the wallet. EndRun sets up the finish state and the total that the board counts up, and
 * CountUp waits until its buttons can be checked. Most cases then press a button or watch a video
 * and compare the balance, the next board or the stored best values. The last ones look at the
 * multiplier needle alone.
 */
#include "game/driving/triggers/finish_flag_2d.h"
#include "game/driving/triggers/finish_trigger.h"
#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/debug/debug_controller.h"
#include "game/progression/levels/level_select_controller.h"
#include "game/progression/results/multiplier_indicator.h"
#include "game/progression/results/result_screen_manager.h"
#include "game/progression/upgrades/car2d_parameters.h"
#include "support/running_game.h"

using namespace engine;
using namespace game;

namespace {

class Results : public test::RunningGame {
 protected:
  static ResultScreenManager& Manager() { return *ResultScreenManager::Instance(); }
  static MultiplierIndicator& Needle() { return *MultiplierIndicator::Instance(); }

  /// Ends a run that pays 400 for 150 m, and half as much again as its bonus.
  static void EndRun(std::optional<int> stars = {}, int metres = 150) {
    // With a flat curve of 0.5 the bonus doesn't depend on the upgrade level: 400 for the distance
    // plus 200 makes the 600 that the tests below expect.
    Car2DParameters::Instance()->coinBonusCurve = Curve::Constant(0.5f);
    // Without stars the run counts as ended short of the finish, which decides whether the board
    // leads on to the next level.
    Scenes::Find<FinishTrigger>()->done = stars.has_value();
    FinishFlag2D::ReachedStars = stars.value_or(0);
    Manager().totalDistance = metres;
    Manager().AddDistanceToTotalReward();
    GameManager::Instance()->EndGameplay();
  }
  void CountUp() { driver->Wait(5); }
};

TEST_F(Results, DistancePaysInThreeTiersAndNothingBackwards) {
  Launch();
  // The first 100 m pay 3 each, the next 100 pay 2 and those beyond pay 1. So 150 m give 300 + 50
  // * 2 = 400, and 250 m give 300 + 200 + 50 = 550.
  const std::pair<int, int> cases[] = {{-40, 0}, {0, 0}, {99, 297}, {100, 300}, {150, 400}, {200, 500}, {250, 550}};
  for (const auto& [metres, coins] : cases) {
    Manager().totalReward = 0;
    Manager().SetTotalDistance(metres);
    Manager().AddDistanceToTotalReward();
    EXPECT_EQ(Manager().totalReward, coins) << metres;
  }
}

TEST_F(Results, NothingIsPaidBeforeGetAndThenOnlyOnce) {
  // The run below only equals this score, so the old highscore is shown. It takes the later run of
  // 151 m to count as a new one.
  Launch({{"bestScore", 150}});
  EndRun();
  CountUp();
  for (const char* text : {"150m", "400", "200", "600", "HIGHSCORE: 150m"}) EXPECT_TRUE(Shows(text)) << text;
  EXPECT_FALSE(CanTap("NextLevel"));
  EXPECT_EQ(Coins(), 0);

  Manager().ButtonGet();
  // The reward is used up by the first call. Neither a second one nor the video reward may add to
  // the 600.
  Manager().ButtonGet();
  Manager().AddVideoReward();
  EXPECT_EQ(StoredInt("coinsValue"), 600);

  driver->Wait(1);
  EndRun({}, 151);
  CountUp();
  EXPECT_TRUE(Shows("NEW HIGHSCORE!"));
  EXPECT_EQ(StoredInt("bestScore"), 151);
}

TEST_F(Results, OnlyANewTouchSkipsTheCountUp) {
  Launch();
  // This touch is held from before the end of the run, so it must not count as a wish to skip.
  // Only after the release does the same spot skip the count-up.
  driver->Press({0.5f, 0.4f});
  EndRun();
  driver->Wait(0.6);
  EXPECT_FALSE(Manager().multiplierContentAnim->show);
  driver->Release();
  driver->Press({0.5f, 0.4f});
  driver->Wait(0.1);
  EXPECT_TRUE(Manager().multiplierContentAnim->show);
}

TEST_F(Results, TheFirstFinishLeadsOnAndALaterOneKeepsTheBestStars) {
  Launch();
  EndRun(2);
  CountUp();
  EXPECT_FALSE(CanTap("Get"));
  // The button both pays and moves on, which is why "Get" isn't offered beside it on a first
  // finish.
  Tap("NextLevel");
  EXPECT_EQ(Coins(), 600);
  EXPECT_EQ(LevelSelectController::CurrentLevelIndex(), 1);

  Tap("Levels");
  Tap("Level1");
  EndRun(1);
  CountUp();
  EXPECT_TRUE(CanTap("Get") && CanTap("NextLevel"));
  // One star in the second run doesn't overwrite the two from the first.
  EXPECT_EQ(StoredInt("ReachedStars_1"), 2);
}

TEST_F(Results, AfterAVideoTheFirstFinishStillLeadsOnlyToTheNextLevel) {
  Launch();
  EndRun(2);
  CountUp();
  WatchVideo("Video");
  const int paid = Coins();
  EXPECT_GT(paid, 600);
  EXPECT_FALSE(CanTap("Get") || CanTap("Continue"));
  Tap("NextLevel");
  // The video has already paid, so going on to the next level adds nothing more.
  EXPECT_EQ(Coins(), paid);
  EXPECT_EQ(LevelSelectController::CurrentLevelIndex(), 1);
}

TEST_F(Results, WithoutTheHudTheFirstNewTouchTakesTheCoins) {
  Launch();
  DebugController::SetDebugValue(DebugValueType::HUD_ENABLED, false);
  driver->Press({0.5f, 0.5f});
  EndRun();
  driver->Wait(2);
  driver->Release();
  driver->Wait(1);
  EXPECT_EQ(Coins(), 0) << "the touch of the run takes nothing";
  driver->Press({0.5f, 0.5f});
  driver->Release();
  driver->Wait(1);
  EXPECT_EQ(Coins(), 600);
  EXPECT_EQ(CurrentBoard(), Board::playMenu);
}

TEST_F(Results, AVideoPaysWhatTheNeedleStoppedAt) {
  Launch();
  EndRun();
  CountUp();
  WatchVideo("Video");
  // The multiplier is read after the video, which works only because the needle stays where it
  // stopped.
  const int paid = 600 * Needle().GetCurrentMultiplier();
  EXPECT_EQ(Coins(), paid);
  EXPECT_TRUE(Shows("EARNED: " + std::to_string(paid)));
  EXPECT_FALSE(CanTap("Get") || CanTap("Video"));
  Tap("Continue");
  EXPECT_EQ(CurrentBoard(), Board::playMenu);
  EXPECT_EQ(Coins(), paid);
}

TEST_F(Results, AFailedVideoBringsTheOfferBack) {
  options.ads = desktop::AdsMode::None;
  Launch();
  EndRun();
  CountUp();
  Tap("Video");
  EXPECT_FALSE(CanTap("Get"));
  // With no ads available the failure is reported after a delay, and the needle and offer return
  // once the message is confirmed.
  ASSERT_TRUE(driver->Until([] { return CanTap("Ok"); }, 12));
  Tap("Ok");
  EXPECT_TRUE(Needle().Enabled() && CanTap("Video"));
  Tap("Get");
  EXPECT_EQ(Coins(), 600);
}

TEST_F(Results, WithoutANeedleARemoteMultiplierIsNeverBelowOne) {
  Launch({},
         R"({"_GAME_END_MULTIPLIER_TYPE": "0", "_GAME_END_MULTIPLIER_MIN": "-2", "_GAME_END_MULTIPLIER_MAX": "-7"})");
  EndRun();
  CountUp();
  // Both limits are negative, yet the factor shown is 1, and the video pays the plain 600.
  EXPECT_TRUE(Shows("x1"));
  WatchVideo("Video");
  EXPECT_EQ(Coins(), 600);
}

TEST_F(Results, TheSlotThatCountsIsTheOneUnderTheNeedle) {
  Launch();
  EndRun();
  std::set<int> seen;
  for (int frame = 0; frame < 600; ++frame) {
    driver->Frame();
    // DeltaAngle brings the angle into -180 to 180, so an upright needle at 0 lies 90 degrees from
    // the left. Each of the five slots spans 36 degrees and the first pays x2. For x4 the slot is
    // 2, with its centre at 36 * 2 + 18 = 90. The tolerance is half a slot plus a little for
    // rounding.
    const float fromLeft = 90 - DeltaAngle(0, Needle().indicatorRotateTrans->LocalEulerAngles().z);
    const int slot = Needle().GetCurrentMultiplier() - 2;
    ASSERT_NEAR(fromLeft, 36 * slot + 18, 18.1f);
    seen.insert(slot);
  }
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(Results, EverySecondBoardHasTheSpecialMultiplier) {
  Launch({}, R"({"_GAME_END_SPECIAL_MULTIPLIER_INTERVAL": "2"})");
  // The board of the launch comes first, so the check precedes the reload: boards one and three
  // end in 6, two and four in 10.
  for (const int lastSlot : {6, 10, 6, 10}) {
    EXPECT_EQ(Needle().multiplierValues.back(), lastSlot);
    Reload();
  }
}

}  // namespace
