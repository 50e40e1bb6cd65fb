/*
 * Checks the menus, settings, popups and the back key by sending scripts to the game and reading
 * back its board, texts and controls. The Shell fixture first goes through the privacy popup and
 * the language board and starts a run, so its tests begin with an installation past the greeting.
 * Tests about restarts use two players on the same folder, one after the other.
 */
#include <gmock/gmock.h>

#include "engine/data/data.h"
#include "support/player.h"

namespace {

using test::Player;

/// An installation that has been played before: nothing greets the player, and the whole menu is there.
class Shell : public testing::Test {
 protected:
  Shell() {
    Player(folder).Do(
        "until control Accept 5\ntap Accept\nuntil control Back 5\ntap Back\nuntil control Start 5\ntap Start");
  }

  test::TempFolder folder;
};

TEST(FirstLaunch, LeadsThroughPrivacyAndLanguageToAMenuWithOnlyStartAndSettings) {
  const test::TempFolder folder;
  Player player(folder);
  player.Do("until control Accept 5\ntap Accept\nuntil control Back 5");
  EXPECT_EQ(player.Board(), "languages");
  player.Do("wait 0.6\nback\nwait 1");
  EXPECT_THAT(player.State()["controls"].AsList<std::string>(), testing::UnorderedElementsAre("Start", "Settings"));

  player.Do("press 0.8 0.5\nwait 0.5");
  EXPECT_EQ(player.Board(), "gamePlay") << "a press anywhere starts the run";
  EXPECT_FALSE(player.Shows("HOLD TO DRIVE"));
  // The car has not launched yet, so letting go brings the hint back; after the launch it stays
  // away.
  player.Do("release\nwait 0.5");
  EXPECT_TRUE(player.Shows("HOLD TO DRIVE"));
  player.Do("press 0.5 0.5\nuntil launched 20\nrelease\nwait 1");
  EXPECT_FALSE(player.Shows("HOLD TO DRIVE"));
}

TEST_F(Shell, TheSwitchesSurviveARestart) {
  // Reads the file anew at each call, after the player that wrote it has quit.
  const auto stored = [&] {
    const engine::Data settings = engine::Data::Parse(folder.Read("settings.json"), "settings");
    return std::vector{settings["sfxEnabled"].As<int>(), settings["vibrationEnabled"].As<int>(),
                       settings["hqEnabled"].As<int>()};
  };
  const std::string flipAll = "wait 1\ntap Settings\nwait 0.5\ntap Sound\ntap Vibration\ntap Quality";
  // Sound and vibration are expected to start at 1, but quality may start either way, so the test
  // expects it flipped: 1 becomes 0 and 0 becomes 1.
  const int quality = engine::Data::Parse(folder.Read("settings.json"), "settings")["hqEnabled"].As<int>();

  Player(folder).Do(flipAll);
  EXPECT_EQ(stored(), std::vector({0, 0, 1 - quality}));
  Player(folder).Do(flipAll);
  EXPECT_EQ(stored(), std::vector({1, 1, quality}));
}

TEST_F(Shell, TheBackKeyClosesTheTopmostThingOnce) {
  Player player(folder, {"--ads", "none"});
  player.Do("wait 1\ntap Settings\nwait 1\nback\nwait 1");
  EXPECT_FALSE(player.CanTap("Sound"));
  player.Do("back\nwait 1");
  EXPECT_FALSE(player.CanTap("Sound")) << "the key only closes";

  // The two back presses follow each other without a wait: the first closes the popup and the
  // second must do nothing.
  player.Do("tap Cars\nwait 1\ntap TryCar8\nuntil control Ok 20\nwait 1\nback\nback\nwait 1");
  EXPECT_FALSE(player.CanTap("Ok"));
  EXPECT_EQ(player.Board(), "carSelect") << "the second press came within the guard time";
  player.Do("back\nwait 1");
  EXPECT_EQ(player.Board(), "playMenu");
}

TEST_F(Shell, TheBackKeyAnswersTheNoVideoPopupAndNotTheBoardBelowIt) {
  Player player(folder, {"--ads", "fail"});
  player.Do(
      "until control Start 5\ntap Start\npress 0.5 0.5\nuntil launched 20\nrelease\nuntil control Video 60\n"
      "tap Video\nuntil control Ok 20\nwait 1");
  // Taken while the popup is open, since the board below still offers a reward that a stray back
  // press could collect.
  const int coins = player.Coins();
  player.Do("back\nwait 1");
  EXPECT_FALSE(player.CanTap("Ok"));
  EXPECT_EQ(player.Board(), "resultPage");
  EXPECT_EQ(player.Coins(), coins) << "the reward was taken behind the popup";
}

TEST_F(Shell, ABoardThatIsLeavingTakesNoMoreTaps) {
  Player player(folder);
  player.Do("wait 1");
  ASSERT_TRUE(player.CanTap("Levels"));
  player.Do("tap Start");
  // The board is still on screen while it leaves, so the check below is about its leaving and not
  // its absence.
  EXPECT_TRUE(player.Shows("LEVELS"));
  EXPECT_FALSE(player.CanTap("Levels"));
}

TEST_F(Shell, ALanguageAtTheEndOfTheListChangesTheMenuAndSurvivesARestart) {
  Player(folder).Do("wait 1\ntap Settings\nwait 0.5\ntap Languages\nwait 1\ntap Vietnamese\nuntil board playMenu 1");
  Player player(folder);
  player.Do("wait 1");
  EXPECT_FALSE(player.Shows("TAP TO START"));
  // The script names controls and not their texts, so it works while the menu is in Vietnamese.
  player.Do("tap Settings\nwait 0.5\ntap Languages\nwait 1\ntap English\nwait 1");
  EXPECT_TRUE(player.Shows("TAP TO START"));
}

TEST_F(Shell, TheDeveloperPanelNeedsItsRemoteSwitchAndCanHideTheReadouts) {
  {
    Player player(folder);
    player.Do("wait 2");
    EXPECT_FALSE(player.CanTap("Developer"));
  }
  Player player(folder, {"--remote", folder.Write("remote.json", R"({"_GAME_DEBUG": "true"})")});
  player.Do(
      "until control Developer 5\ntap Developer\ntap AddCoins10K\ntap HudEnabled\ntap Developer\ntap Start\nwait 1");
  EXPECT_EQ(player.Coins(), 10000);
  EXPECT_EQ(player.Board(), "gamePlay");
  // Skip is among the readouts that the tap on HudEnabled has hidden.
  EXPECT_FALSE(player.CanTap("Skip"));
}

TEST_F(Shell, TheRatingPromptReturnsAfterLaterButNotAfterClose) {
  const std::string remote = folder.Write("remote.json", R"({"_GAME_VERSION_ON_STORE": "99.0",
      "_GAME_RATE_ME_FIRST_ATTEMPT": "2", "_GAME_RATE_ME_ATTEMPT_INTERVAL": "1"})");
  const std::string run =
      "until control Start 5\ntap Start\npress 0.5 0.5\nuntil launched 20\nrelease\n"
      "until control Get 60\ntap Get\nwait 1.5";
  Player player(folder, {"--remote", remote, "--ads", "none"});
  // Later lets the prompt return after the next run, as the interval is 1; Close ends it, which
  // the run after the loop checks.
  for (const char* answer : {"tap Later", "tap Close"}) {
    player.Do(run);
    ASSERT_EQ(player.Board(), "rateMe");
    player.Do(answer);
  }
  player.Do(run);
  EXPECT_NE(player.Board(), "rateMe");
}

}  // namespace
