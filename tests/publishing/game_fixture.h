#pragma once

#include "engine/audio/mixer.h"
#include "engine/support/guard.h"
#include "engine/time/time.h"
#include "playtest/game_state.h"
#include "publishing/installation.h"
#include "support/running_game.h"

namespace test {

/// The real game of a player who has played before, driven by touches.
class GameFixture : public Installation, protected InProcessGame {
 protected:
  GameFixture() { PlayIn(folder, options); }
  ~GameFixture() override {
    player.reset();
    EXPECT_EQ(engine::CaughtExceptionCount(), 0) << testing::PrintToString(console.Lines());
  }

  void Launch() {
    player.emplace(Prepare());
    ChooseStorefront();
    player->Wait(2);
  }

  static playtest::GameState State() { return playtest::GameState::Read(); }
  static bool IsSoundAndTimeBack() { return engine::Mixer::ListenerVolume() == 1 && engine::Time::TimeScale() == 1; }

  void Tap(const std::string& control) {
    player->Until([&] { return CanTap(control); }, 20);
    player->Tap(control);
  }

  /// Waits for the test ad, lets it run that long, closes it and waits for the outcome.
  void CloseAdAfter(double seconds) {
    ASSERT_TRUE(player->Until([] { return CanTap("CloseAd"); }, 10));
    player->Wait(seconds);
    EXPECT_EQ(engine::Mixer::ListenerVolume(), 0);
    player->Tap("CloseAd");
    player->Wait(1.5);
  }
  void WatchAd() { CloseAdAfter(3.1); }

  /// Drives until the results are up.
  void PlayRun() {
    Tap("Start");
    player->Press({0.75f, 0.55f});
    ASSERT_TRUE(player->Until([] { return State().launched; }, 30));
    player->Release();
    ASSERT_TRUE(player->Until([] { return State().board == "resultPage"; }, 60));
  }

  /// Plays, takes the coins, and waits for whatever follows the reload.
  void FinishRun() {
    PlayRun();
    Tap("Get");
    player->Wait(1.5);
  }

  std::optional<playtest::Driver> player;
};

}  // namespace test
