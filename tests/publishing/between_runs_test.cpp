/*
 * Plays whole runs of the real game and checks what happens between them: interstitials, the
 * rating prompt, run reports, notifications and offline earnings. Rules are set as remote text
 * before Launch(), which writes them to the file the game reads. PlayRuns() then sums up each run
 * in one letter, dismissing whatever appeared so that the next run can start.
 */
#include <climits>

#include "engine/engine.h"
#include "publishing/game_fixture.h"

namespace test {
namespace {

class BetweenRuns : public GameFixture {
 protected:
  // A store version above the game's own, so ads and the prompt are allowed unless a test sets a
  // lower one.
  BetweenRuns() { remote.Set("_GAME_VERSION_ON_STORE", "999"); }

  /// What follows each of that many runs: 'A' for an ad, 'R' for the rating prompt (put off), '-' for nothing.
  std::string PlayRuns(int count) {
    std::string followers;
    for (int run = 0; run < count; ++run) {
      FinishRun();
      // An ad is looked for first; the rating board counts only if no ad can be closed.
      followers += CanTap("CloseAd") ? 'A' : State().board == "rateMe" ? 'R' : '-';
      if (followers.back() == 'A') CloseAdAfter(0.5);
      if (followers.back() == 'R') Tap("Later");
      EXPECT_TRUE(IsSoundAndTimeBack());
    }
    return followers;
  }

  void Pace(const char* freeGames, const char* interval, const char* seconds) {
    remote.Set("_GAME_END_AD_FREE_GAMES", freeGames)
        .Set("_GAME_END_AD_INTERVAL", interval)
        .Set("_GAME_END_AD_TIME_INTERVAL", seconds);
  }

  /// The first run of a test is the player's second.
  void AskForRating(const char* first, const char* interval) {
    // With 99 free runs no interstitial gets in the way of the prompt.
    Pace("99", "1", "0");
    remote.Set("_GAME_RATE_ME_ENABLED", "True")
        .Set("_GAME_RATE_ME_FIRST_ATTEMPT", first)
        .Set("_GAME_RATE_ME_ATTEMPT_INTERVAL", interval);
  }
};

class InterstitialOf : public BetweenRuns, public testing::WithParamInterface<Provider> {};
INSTANTIATE_TEST_SUITE_P(, InterstitialOf, EveryProvider, ProviderName);

TEST_P(InterstitialOf, ComesAfterTheFreeRunsAndThenAtItsInterval) {
  provider = GetParam();
  Pace("2", "2", "0.5");
  Launch();
  // Two free runs, an ad after the third, then one after every second run.
  EXPECT_EQ(PlayRuns(5), "--A-A");
  EXPECT_EQ(Events("ad").size(), 2u);
  EXPECT_EQ(console.Count("HuaweiAdsService::Initialize"), provider == Provider::Huawei ? 1 : 0);
}

TEST_F(BetweenRuns, AnInterstitialWaitsOutTheStartDelayAndTheTimeSinceTheLast) {
  Pace("0", "1", "200");
  remote.Set("_GAME_END_AD_START_TIME_INTERVAL", "100");
  Launch();
  // The run ends before the 100 seconds of start delay are over. The third run then falls within
  // 200 seconds of the ad, so the interval of one run alone is not enough.
  EXPECT_EQ(PlayRuns(1), "-");
  player->Wait(100);
  EXPECT_EQ(PlayRuns(2), "A-");
  player->Wait(200);
  EXPECT_EQ(PlayRuns(1), "A");
}

TEST_F(BetweenRuns, EitherRuleIsEnoughWhenTheyAreJoinedByOr) {
  Pace("0", "2", "9999");
  remote.Set("_GAME_INTERSTITIAL_INTERVAL_DEPENDENCY", "or");
  Launch();
  // The third run meets the interval of 2 although 9999 seconds have not passed.
  EXPECT_EQ(PlayRuns(3), "A-A");
}

TEST_F(BetweenRuns, AnInterstitialThatNeverOpensGivesTheGameBack) {
  Pace("0", "1", "0");
  remote.Set("_GAME_INTERSTITIAL_WAITING_SCREEN", "TRUE");
  Launch();
  // The native side never answers, so only the game's own time limit can take the waiting board
  // away.
  Bridge().Class("com.tarvel.partners.IronSource").Ignores({"showInterstitial"});
  FinishRun();
  EXPECT_EQ(State().board, "waitForPM");
  player->Wait(4);
  EXPECT_TRUE(CanTap("Start"));
}

TEST_F(BetweenRuns, AVersionInReviewShowsNeitherAdsNorThePrompt) {
  AskForRating("2", "1");
  // Must follow AskForRating(), whose own pace would hold the ads back and leave nothing to prove
  // about them.
  Pace("0", "1", "0");
  remote.Set("_GAME_VERSION_ON_STORE", "0.9");
  Launch();
  EXPECT_EQ(PlayRuns(2), "--");
}

TEST_F(BetweenRuns, ThePromptComesOnItsRunsUntilThePlayerRates) {
  AskForRating("3", "2");
  remote.Set("PM_REVIEW_URL", "market://details?id=%@&again=%@");
  Launch();
  // These are the player's runs 2 to 4, with the prompt on run 3. Run 5 brings it again; after
  // rating, run 7 would have been next.
  EXPECT_EQ(PlayRuns(3), "-R-");
  FinishRun();
  Tap("Rate");
  EXPECT_EQ(console.Count("Opening market://details?id=org.example.hangtime&again=org.example.hangtime"), 1);
  EXPECT_EQ(PlayRuns(2), "--");
}

TEST_F(BetweenRuns, APromptIntervalOfZeroMeansOnce) {
  AskForRating("2", "0");
  Launch();
  EXPECT_EQ(PlayRuns(2), "R-");
}

TEST_F(BetweenRuns, AReviewAddressOfAnotherSchemeIsNotOpened) {
  AskForRating("2", "1");
  remote.Set("PM_REVIEW_URL", "file:///%@");
  Launch();
  FinishRun();
  Tap("Rate");
  EXPECT_EQ(console.Count("Refused to open file:"), 1);
}

TEST_F(BetweenRuns, EachRunIsReportedUnderTwoNamesWhileTheLastFetchHasSucceeded) {
  settings["engineUpgradeIndex"] = 4;
  Launch();
  FinishRun();
  EXPECT_EQ(Events("LEVEL_START_1").size(), 1u);
  // The stored index counts from 0 and the reported level from 1, so 4 becomes 5.
  EXPECT_EQ(Events("LEVEL_START").at(0).ToString(),
            R"({"BONUS_UPGRADE_LEVEL":"1","ENGINE_UPGRADE_LEVEL":"5","LEVEL_ID":"1","LEVEL_STARS_REACHED":"0"})");

  // An empty file makes the next fetch fail, after which the run no longer adds a LEVEL_START.
  folder.Write("remote.json", "");
  player->Away(10);
  player->Wait(1);
  FinishRun();
  EXPECT_EQ(Events("LEVEL_START").size(), 1u);
}

TEST_F(BetweenRuns, AnEngineLevelThatCanGrowNoFurtherIsReportedOneHigher) {
  settings["engineUpgradeIndex"] = INT_MAX;
  Launch();
  FinishRun();
  // One more than INT_MAX, so the sum has to be made in a type wider than a 32-bit int.
  EXPECT_EQ(Events("LEVEL_START").at(0).Text("ENGINE_UPGRADE_LEVEL"), "2147483648");
}

TEST_F(BetweenRuns, GoingAwaySchedulesOneNotificationAndReturningCancelsIt) {
  Launch();
  FinishRun();
  const auto scheduled = [&] {
    return *engine::JsonObject::ParseList(
        *engine::JsonObject::Parse(folder.Read("notifications.json"))->Text("scheduled"));
  };
  for (int round = 0; round < 2; ++round) {
    // Losing focus and pausing both tell of leaving, yet only one notification may result. The
    // second round shows that a cancelled one can be scheduled again.
    engine::Engine::SetFocus(false);
    engine::Engine::SetPaused(true);
    ASSERT_EQ(scheduled().size(), 1u);
    EXPECT_TRUE(scheduled()[0].Text("title")->starts_with("FREE COINS READY!"));
    EXPECT_NEAR(*scheduled()[0].Number("fireTime"), engine::Time::WallNow() + 24 * 3600, 1);
    engine::Engine::SetPaused(false);
    engine::Engine::SetFocus(true);
    EXPECT_TRUE(scheduled().empty());
    player->Wait(5);
  }
}

TEST_F(BetweenRuns, TwoHoursAwayArePaid) {
  Launch();
  player->Away(2 * 3600);
  Tap("Get");
  player->Wait(1);
  EXPECT_GT(State().coins, 0);
  // The balance equals the reward, so the earnings are paid once, onto an empty purse.
  EXPECT_EQ(Events("OFFLINE_EARNINGS_GET").at(0).Text("REWARD_VALUE"), std::to_string(State().coins));
}

}  // namespace
}  // namespace test
