#pragma once

#include <gtest/gtest.h>

#include "engine/platform/settings.h"
#include "engine/support/guard.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/progression/wallet/coins_manager.h"
#include "playtest/driver.h"
#include "playtest/game_state.h"
#include "support/save.h"

namespace test {

/// What every fixture that runs the real game in the test's own process starts from and asks it.
struct InProcessGame {
  /// The wall time at which the game starts, so that timers and earnings come out the same on every run.
  static constexpr int64_t Now = 1'800'000'000;

  /// Keeps the game's data in that folder, in English, starting at `Now`.
  static void PlayIn(const TempFolder& folder, playtest::Options& options) {
    options.dataDir = folder.Path();
    options.language = "English";
    options.now = Now;
  }

  static bool CanTap(const std::string& control) { return std::ranges::count(playtest::TappableControls(), control); }
  /// Whether a visible text is exactly this.
  static bool Shows(const std::string& text) { return std::ranges::count(playtest::VisibleTexts(), text); }
};

/// The whole game in the test's own process, for a player who has been through the first launch and the first run.
class RunningGame : public testing::Test, protected InProcessGame {
 protected:
  using Stored = test::Stored;

  /// Starts with these settings on top of that player's, and waits until the first board has come to rest.
  void Launch(Stored stored = {}, std::string_view remoteJson = "{}") {
    WriteSave(folder, std::move(stored));
    PlayIn(folder, options);
    options.remote = folder.Write("remote.json", remoteJson);
    driver.emplace(options);
    driver->Wait(1.5);
  }

  void TearDown() override {
    driver.reset();
    EXPECT_EQ(engine::CaughtExceptionCount(), 0);
  }

  static game::Board CurrentBoard() { return game::BoardManager::Instance()->CurrentBoard(); }
  static int Coins() { return game::CoinsManager::Instance()->coinValue; }
  static int StoredInt(std::string_view key) { return engine::Settings::GetInt(key, -99); }
  /// Taps, and waits for whatever slides or reloads.
  void Tap(const std::string& control) {
    driver->Tap(control);
    driver->Wait(1);
  }
  /// Taps a button that asks for a video, and watches that to its end.
  void WatchVideo(const std::string& control) {
    driver->Tap(control);
    ASSERT_TRUE(driver->Until([] { return CanTap("CloseAd"); }, 10));
    driver->Wait(3.2);
    driver->Tap("CloseAd");
    driver->Wait(2);
  }
  void Reload() {
    game::GameManager::Instance()->RestartLevel();
    driver->Wait(1);
  }

  TempFolder folder;
  playtest::Options options;
  std::optional<playtest::Driver> driver;
};

}  // namespace test
