/*
 * Plays the whole campaign as one new player and checks the balance of levels, run times and
 * prices. The test repeats PlayRun and Shop until a level is finished and then goes on to the
 * next, so coins and upgrades carry over from level to level. PlayRun also keeps the shortest and
 * longest run for the line printed at the end.
 */
#include "content/rigs/rig_switch.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "game/progression/levels/level_select_controller.h"
#include "game/progression/upgrades/upgrade_button.h"
#include "support/running_game.h"

using namespace engine;
using namespace game;

namespace {

/// A new player who only holds, takes the coins, buys the cheapest upgrade while any is affordable, and watches no
/// video.
class Pace : public test::RunningGame {
 protected:
  /// Seconds from the start of a run to its results.
  double shortestRun = 1e9, longestRun = 0;

  /// A first launch, through the privacy popup and the language board.
  void Install() {
    PlayIn(folder, options);
    driver.emplace(options);
    driver->Wait(1);
    Tap("Accept");
    Tap("Back");
  }

  /// False when nothing was affordable.
  bool Shop() {
    bool bought = false;
    // Looks anew after each purchase, because the coins and perhaps the cheapest card have
    // changed.
    while (const UpgradeButton* card = CheapestAffordable()) {
      driver->Tap(card->button->Object().Name());
      bought = true;
    }
    return bought;
  }

  /// True when the run finished the level.
  bool PlayRun() {
    // With the Car3D rig the finger stays down for 4 seconds after the launch; otherwise it lifts
    // as soon as the car has launched.
    const bool boostsInFlight = content::RigSwitch::Current() == content::Rig::Car3D;
    driver->Tap("Start");
    const double start = Time::PreciseRealNow();
    driver->Press({0.5f, 0.5f});
    EXPECT_TRUE(driver->Until([] { return playtest::GameState::Read().launched; }, 30));
    if (boostsInFlight) driver->Wait(4);
    driver->Release();
    EXPECT_TRUE(driver->Until([] { return CurrentBoard() == Board::resultPage; }, 45));
    const double seconds = Time::PreciseRealNow() - start;
    EXPECT_GE(seconds, 10) << "on level " << LevelSelectController::CurrentLevelIndex() + 1;
    EXPECT_LE(seconds, 30) << "on level " << LevelSelectController::CurrentLevelIndex() + 1;
    shortestRun = std::min(shortestRun, seconds);
    longestRun = std::max(longestRun, seconds);
    driver->Wait(5);
    const bool finished = CanTap("NextLevel");
    Tap(finished ? "NextLevel" : "Get");
    return finished;
  }

 private:
  static const UpgradeButton* CheapestAffordable() {
    std::vector<UpgradeButton*> cards = Scenes::FindAll<UpgradeButton>();
    std::erase_if(cards, [](const UpgradeButton* card) { return card->price > Coins(); });
    return cards.empty() ? nullptr : std::ranges::min(cards, {}, &UpgradeButton::price);
  }
};

TEST_F(Pace, TheWholeCampaignCanBePlayedWithoutVideosInRunsOf10To30SecondsThatNearlyAllPayForAnUpgrade) {
  Install();
  const int levelCount = LevelSelectController::Instance()->LevelCount();
  int allRuns = 0, runsWithoutUpgrade = 0;
  for (int level = 0; level < levelCount; ++level) {
    ASSERT_EQ(LevelSelectController::CurrentLevelIndex(), level);
    const int mostRuns = level == 0 ? 4 : 10;
    int runs = 0;
    for (bool finished = false; !finished;) {
      // Counts the run before playing it, so an eleventh run on a later level fails without being
      // played.
      ASSERT_LE(++runs, mostRuns) << "on level " << level + 1;
      finished = PlayRun();
      // Shops after the winning run too, so the next level begins with what that run paid for.
      runsWithoutUpgrade += !Shop();
    }
    std::printf("level %d took %d runs\n", level + 1, runs);
    EXPECT_GE(runs, 2) << "on level " << level + 1;
    allRuns += runs;
  }
  // Integer division rounds down: 57 runs allow 5 without an upgrade.
  EXPECT_LE(runsWithoutUpgrade, allRuns / 10);
  std::printf("runs lasted %.1f to %.1f s\n", shortestRun, longestRun);
}

}  // namespace
