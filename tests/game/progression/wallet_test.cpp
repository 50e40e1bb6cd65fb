/*
 * Follows the coin balance through spending, adding and the rewards for time away from the game.
 * The wallet cases work on the manager directly, while the offline ones move the clock and read
 * the board that appears. That board depends on the seconds away and on what was open before.
 */
#include <climits>

#include "game/flow/debug/debug_controller.h"
#include "game/progression/upgrades/car2d_parameters.h"
#include "support/running_game.h"

using namespace engine;
using namespace game;

namespace {

using Wallet = test::RunningGame;

TEST_F(Wallet, SpendingIsStoredAndShownWithoutAnEvent) {
  Launch({{"coinsValue", 1000}});
  CoinsManager& wallet = *CoinsManager::Instance();
  int events = 0;
  CoinsManager::CoinsChangedEvent.Add(&wallet, [&](int, int) { ++events; });
  // Having exactly the price is enough.
  EXPECT_TRUE(wallet.HasCoins(1000, true));
  EXPECT_FALSE(wallet.HasCoins(1001, true));

  wallet.SpendCoins(150);
  driver->Frame();
  EXPECT_EQ(StoredInt("coinsValue"), 850);
  EXPECT_TRUE(Shows("850") && Shows("-150"));
  // The listener stays silent although both the stored and the shown balance have changed, so code
  // that needs to know of spending can't rely on this event.
  EXPECT_EQ(events, 0);
}

TEST_F(Wallet, TheBalanceNeitherGoesNegativeNorWrapsRound) {
  Launch({{"coinsValue", -5}});
  EXPECT_EQ(Coins(), 0);
  CoinsManager::Instance()->AddCoins(INT_MAX - 1, true, false);
  // The balance is one short of INT_MAX, so a plain addition would overflow. It stops at the
  // maximum instead.
  CoinsManager::Instance()->AddCoins(100, true, false);
  EXPECT_EQ(StoredInt("coinsValue"), INT_MAX);
}

TEST_F(Wallet, OnlyTheMarketingBuildIsToppedUpAndDoubled) {
  Launch({{"coinsValue", 999'999}});
  CoinsManager::Instance()->DoubleCoins();
  EXPECT_EQ(Coins(), 999'999);
  DebugController::SetDebugValue(DebugValueType::MARKETING_BUILD, true);
  Reload();
  Reload();
  // Two reloads add 10,000,000 in all, while the doubling before the switch did nothing.
  EXPECT_EQ(Coins(), 10'999'999);
}

class OfflineEarnings : public test::RunningGame {
 protected:
  void LaunchWithBonus(float multiplier) {
    Launch();
    // Set after the launch, because the parameters object exists only once the game is running.
    Car2DParameters::Instance()->coinBonusCurve = Curve::Constant(multiplier);
  }
  void ComeBackAfter(double seconds) {
    driver->Away(seconds);
    // The board needs a moment to open after the return.
    driver->Wait(1.5);
  }
};

TEST_F(OfflineEarnings, PayForTheTimeAwayUpToACap) {
  LaunchWithBonus(0.5f);
  // One second less than 15 minutes brings no board.
  ComeBackAfter(899);
  EXPECT_EQ(CurrentBoard(), Board::playMenu);

  // An hour at a bonus of 0.5 pays 1500, so 901 s give 1500 * 901 / 3600 = 375, rounded down.
  // Beyond an hour the reward no longer grows.
  const std::pair<int, int> cases[] = {{901, 375}, {3600, 1500}, {7200, 1500}};
  for (const auto& [seconds, coins] : cases) {
    const int before = Coins();
    ComeBackAfter(seconds);
    ASSERT_EQ(CurrentBoard(), Board::offlineEarnings);
    Tap("Get");
    EXPECT_EQ(Coins() - before, coins) << seconds;
    EXPECT_EQ(CurrentBoard(), Board::playMenu);
  }
}

TEST_F(OfflineEarnings, AVideoPaysFourfoldAndLeadsBackToTheBoardBefore) {
  LaunchWithBonus(0.5f);
  Tap("Levels");
  ComeBackAfter(3600);
  WatchVideo("Video");
  // Four times the 1500 for an hour.
  EXPECT_EQ(Coins(), 6000);
  EXPECT_FALSE(CanTap("Get"));
  driver->Wait(2);
  EXPECT_EQ(CurrentBoard(), Board::levelSelect);
}

TEST_F(OfflineEarnings, NeverPayForTimeSpentInTheGame) {
  // 890 s is below the limit of 900, and the 15 s of play that follow would pass it if they were
  // counted.
  Launch({{"oets", Now - 890}});
  driver->Wait(15);
  Tap("Levels");
  Tap("Back");
  driver->Wait(5);
  EXPECT_EQ(CurrentBoard(), Board::playMenu);
  Reload();
  driver->Wait(5);
  EXPECT_EQ(CurrentBoard(), Board::playMenu);
}

TEST_F(OfflineEarnings, AppearAtTheStartButNeverOverARun) {
  Launch({{"oets", Now - 5000}});
  ASSERT_TRUE(driver->Until([] { return CurrentBoard() == Board::offlineEarnings; }, 5));
  Tap("Get");
  EXPECT_GT(Coins(), 0);

  GameManager::Instance()->StartGameplay();
  // The same absence that pays in the menu leaves a run undisturbed.
  driver->Away(5000);
  driver->Wait(0.3);
  EXPECT_EQ(CurrentBoard(), Board::gamePlay);
}

}  // namespace
