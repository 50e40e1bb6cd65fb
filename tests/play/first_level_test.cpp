/*
 * Plays the first level as a new player would, by sending script lines to a running game and
 * reading its state back. The shared scripts are joined with line breaks: first launch, drive to
 * the launch, then wait for the results page and the end of its count. Every test starts in a
 * fresh data folder.
 */
#include <gtest/gtest.h>

#include "support/player.h"

namespace {

using test::Player;

const std::string FirstLaunch = "until control Accept 5\ntap Accept\nuntil control Back 5\ntap Back\nwait 1";
const std::string DriveToTheLaunch = "tap Start\npress 0.5 0.5\nuntil launched 20\nrelease";
const std::string WatchTheCountUp = "until board resultPage 45\nwait 5";

int Distance(const Player& player) { return player.State()["distance"].As<int>(); }

int PlayRun(Player& player) {
  player.Do(DriveToTheLaunch + "\n" + WatchTheCountUp);
  return Distance(player);
}

TEST(FirstLevel, ANewPlayerEarnsUpgradesFinishesAndKeepsItAll) {
  const test::TempFolder data;
  int coins = 0;
  {
    Player player(data);
    player.Do(FirstLaunch);
    EXPECT_FALSE(player.CanTap("UpgradeEngine"));
    player.Do(DriveToTheLaunch + "\nwait 2");
    EXPECT_TRUE(player.Shows("+")) << "the air coins";
    player.Do(WatchTheCountUp);
    const int firstDistance = Distance(player);
    EXPECT_TRUE(player.Shows(std::to_string(firstDistance) + "m") && player.Shows("NEW HIGHSCORE!"));
    EXPECT_EQ(player.Coins(), 0);

    int runs = 1;
    // The first run is counted already, so the loop adds at most three, and it ends early once
    // "Get" is no longer offered.
    for (; player.CanTap("Get") && runs < 4; ++runs) {
      player.Do("tap Get\nwait 1.5");
      const int earned = player.Coins();
      player.Do("tap UpgradeEngine");
      EXPECT_LT(player.Coins(), earned);
      while (!player.Shows("FREE") && player.CanTap("UpgradeEngine")) player.Do("tap UpgradeEngine");
      EXPECT_GT(PlayRun(player), firstDistance * 1.1);
    }
    ASSERT_TRUE(player.Shows("LEVEL COMPLETE!"));
    EXPECT_GE(runs, 2);
    player.Do("tap NextLevel\nwait 1.5");
    coins = player.Coins();
  }

  // The first player is gone by now, which frees the folder for the second and lets the stored
  // settings be read.
  const engine::Data stored = engine::Data::Parse(data.Read("settings.json"), "settings.json");
  EXPECT_GE(stored["ReachedStars_1"].As<int>(), 1);
  Player player(data);
  player.Do("wait 1.5");
  EXPECT_EQ(player.State()["level"].As<int>(), 2);
  EXPECT_EQ(player.Coins(), coins);
  player.Do("tap Levels\nwait 1\ntap Level1\nwait 1.5");
  // The stored index counts from 0 and the label from 1: index 4 shows as "LV. 5".
  EXPECT_TRUE(player.Shows("LV. " + std::to_string(stored["engineUpgradeIndex1"].As<int>() + 1)));
}

TEST(FirstLevel, TheSameSeedGivesTheSameRun) {
  std::vector<std::string> outcomes;
  for (int launch = 0; launch < 2; ++launch) {
    const test::TempFolder data;
    Player player(data, {"--seed", "7"});
    player.Do(FirstLaunch);
    // Two runs that never got going would be equal as well, so a real distance is required first.
    ASSERT_GT(PlayRun(player), 50);
    outcomes.push_back(player.State().ToJson());
  }
  EXPECT_EQ(outcomes[0], outcomes[1]);
}

TEST(FirstLevel, SkipEndsAFlightOnceAndStillPays) {
  const test::TempFolder data;
  Player player(data);
  player.Do(FirstLaunch + "\n" + DriveToTheLaunch + "\nwait 1.5\ntap Skip\n" + WatchTheCountUp);
  const int distance = Distance(player);
  player.Do("wait 15");
  EXPECT_EQ(Distance(player), distance);
  player.Do("tap Get\nwait 1.5");
  // For a distance of 100 the reward has to lie between 301 and 599 coins.
  EXPECT_GT(player.Coins(), 3 * distance);
  EXPECT_LT(player.Coins(), 6 * distance);
}

}  // namespace
