/*
 * Buys, prices and applies upgrades on the 2D and 3D boards. Each purchase raises both a count
 * over all levels, which sets the price, and one for the current level, which sets the engine's
 * effect in 2D. Coins, stored indices and the boards' curves are compared before and after a tap.
 * Where a board isn't redrawn after a change, the test relies on that.
 */
#include "game/progression/live_ops/live_ops_manager.h"
#include "game/progression/upgrades/car2d_parameters.h"
#include "game/progression/upgrades/car_parameter_manager.h"
#include "game/progression/upgrades/upgrade_button.h"
#include "support/running_game.h"

using namespace engine;
using namespace game;

namespace {

class Upgrades : public test::RunningGame {
 protected:
  static Car2DParameters& Board2D() { return *Car2DParameters::Instance(); }
  static CarParameterManager& Board3D() { return *CarParameterManager::Instance(); }
};

TEST_F(Upgrades, TheEngineCountsForItsLevelButIsPricedOverAll) {
  Launch({{"coinsValue", 5000}, {"lu2", 1}});
  const float speedBefore = Board2D().GetSpeed();
  Tap("UpgradeEngine");
  EXPECT_EQ(Coins(), 5000 - Board2D().GetPrice(0));
  EXPECT_EQ(StoredInt("engineUpgradeIndex"), 1);
  EXPECT_EQ(StoredInt("engineUpgradeIndex1"), 1);
  EXPECT_GT(Board2D().GetSpeed(), speedBefore);

  Tap("Levels");
  Tap("Level2");
  EXPECT_EQ(Car2DParameters::engineUpgradeIndexPerLevel(), 0);
  // One engine upgrade was bought on level 1, so the next price is that of index 1, although this
  // level's own count is still 0.
  EXPECT_EQ(Board2D().engineUpgradeButton->price, Board2D().GetPrice(1));
  EXPECT_FALSE(Shows("LV. 2"));
}

TEST_F(Upgrades, OneOfThoseTooDearOffersAVideoThatGrantsIt) {
  Launch();
  std::set<bool> drawn;
  for (int refresh = 0; refresh < 30; ++refresh) {
    Board2D().UpdateBoard();
    // With no coins both upgrades are too dear, and exactly one of them carries the video offer.
    // Each refresh draws anew, so 30 of them should show both outcomes.
    ASSERT_NE(CanTap("UpgradeEngine"), CanTap("UpgradeBonus"));
    drawn.insert(CanTap("UpgradeEngine"));
  }
  EXPECT_EQ(drawn.size(), 2u);

  const bool engine = CanTap("UpgradeEngine");
  WatchVideo(engine ? "UpgradeEngine" : "UpgradeBonus");
  // The bool stands for a level of 0 or 1: the upgrade on offer rises by one and the other stays.
  EXPECT_EQ(UpgradeLevels::Engine(), engine);
  EXPECT_EQ(UpgradeLevels::OfflineEarning(), !engine);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(Upgrades, StoredLevelsOutOfRangeReadAsTheNearestAndTheCapSellsNothing) {
  Launch({{"coinsValue", 1'000'000},
          {"engineUpgradeIndex", -3},
          {"engineUpgradeIndex1", 5000},
          {"tiresUpgradeIndex", -1}});
  EXPECT_EQ(UpgradeLevels::Engine(), 0);
  EXPECT_EQ(UpgradeLevels::Tires(), 0);
  EXPECT_TRUE(Shows("LV. 200") && Shows("MAX"));
  EXPECT_FALSE(CanTap("UpgradeEngine"));
  // Called directly, since the button can't be tapped at the cap. Even so it must take no coins.
  Board2D().engineUpgradeButton->ButtonAction();
  EXPECT_EQ(Coins(), 1'000'000);
}

TEST_F(Upgrades, APressThatFindsTheBalanceShortChangesNothing) {
  Launch({{"coinsValue", 5000}});
  // The board was drawn with 5000 coins and its button still looks affordable, so the press itself
  // has to notice that 1 coin is left.
  CoinsManager::Instance()->SpendCoins(4999);
  Tap("UpgradeBonus");
  EXPECT_EQ(Coins(), 1);
  EXPECT_EQ(UpgradeLevels::OfflineEarning(), 0);
}

TEST_F(Upgrades, TheRemoteMultiplierScalesTheFirstLevelsEngineOnly) {
  Launch({{"lu2", 1}}, R"({"_GAME_UPGRADE_MULTIPLIER_LEVEL_0": "0.5"})");
  // On the first level index 20 is halved to 10 before the curve is read. The coin bonus and the
  // second level use the full 20.
  EXPECT_EQ(Board2D().GetSpeed(20), Board2D().parameterSpeedCurve.Evaluate(10));
  EXPECT_EQ(Board2D().GetCurrentCoinMultiplier(20), Board2D().coinBonusCurve.Evaluate(20));
  Tap("Levels");
  Tap("Level2");
  EXPECT_EQ(Board2D().GetSpeed(20), Board2D().parameterSpeedCurve.Evaluate(20));
}

TEST_F(Upgrades, The3DParametersRunThroughThreeSetsAndFollowTheMissionInLiveOps) {
  Launch();
  CarParameterManager& board = Board3D();
  board.minParameters = {.torque = 100, .flyingBoost = 0};
  board.maxParameters = {.torque = 200, .flyingBoost = 10};
  board.max200Parameters = {.torque = 600, .flyingBoost = 20};
  board.engineUpgradeSteps = 50;
  board.tiresUpgradeSteps = 100;
  // Torque rises from 100 to 200 over the first 50 levels, then stays there until 100. From 100 to
  // 200 it climbs to 600, so 150 gives 200 + 400 * 0.5 = 400, and 900 counts as 200.
  const std::pair<int, float> cases[] = {{0, 100}, {25, 150}, {80, 200}, {150, 400}, {199, 596}, {900, 600}};
  for (const auto& [level, torque] : cases) {
    UpgradeLevels::SetEngine(level);
    board.UpdateCurrentCarParameters();
    EXPECT_FLOAT_EQ(board.currentParameters.torque, torque) << level;
  }

  GameManager::liveOps = true;
  // The mission's values replace the level of 900 left by the loop. Engine 120 gives 200 + 400 *
  // 0.2 = 280, and boost 40 of 100 steps gives 10 * 0.4 = 4.
  LiveOpsManager::Instance()->missionsParameters[0] = {.engineUpgrade = 120, .boostUpgrade = 40};
  board.UpdateCurrentCarParameters();
  EXPECT_FLOAT_EQ(board.currentParameters.torque, 280);
  EXPECT_FLOAT_EQ(board.currentParameters.flyingBoost, 4);
}

TEST_F(Upgrades, TheMenuHasNoControlsBeforeTheFirstRun) {
  Launch({{"attemptsCounter", 0}, {"coinsValue", 5000}});
  EXPECT_FALSE(CanTap("UpgradeEngine") || CanTap("Levels"));
  Tap("Start");
  // The one start is enough: after the reload the menu has its controls.
  Reload();
  EXPECT_TRUE(CanTap("UpgradeEngine") && CanTap("Levels"));
}

}  // namespace
