#pragma once

#include "engine/platform/settings.h"
#include "engine/time/time.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/triggers/finish_flag_2d.h"
#include "game/driving/triggers/finish_trigger.h"
#include "game/flow/game_manager.h"
#include "game/progression/results/result_screen_manager.h"
#include "playtest/driver.h"
#include "support/running_game.h"

namespace test {

/// The real game in this process, past its first-launch questions, for runs on the 2D levels.
class Game2D : public InProcessGame {
 public:
  struct Outcome {
    bool ended = false;
    bool finished = false;
    int stars = 0;
    int distance = 0;
    double seconds = 0;
  };

  static constexpr engine::Vec2 LeftHalf{0.25f, 0.55f}, RightHalf{0.75f, 0.55f};

  explicit Game2D(uint64_t seed = 1) : driver(OptionsFor(seed)) { driver.Wait(1); }

  /// Reloads the game as the save of a player who is on that level with that engine and car.
  void Load(int level, int engineLevel, int carId = 0) {
    using engine::Settings;
    Settings::SetInt("currentSelectedLevelPrefsID", level);
    Settings::SetInt("lu" + std::to_string(level), 1);
    Settings::SetInt("engineUpgradeIndex" + std::to_string(level), engineLevel);
    Settings::SetInt("selectedCar", carId);
    Settings::SetInt("cu" + std::to_string(carId), 1);
    game::GameManager::Instance()->RestartLevel();
    driver.Wait(1);
  }

  static game::CarController& Car() { return *game::CarController::Instance(); }
  static float Speed() { return engine::Length(game::CarController::Velocity()); }
  static bool RunIsOver() { return !game::GameManager::inGameplay; }

  /// Starts the run and puts the finger down.
  void Start() {
    driver.Tap("Start");
    startTime = engine::Time::PreciseRealNow();
    driver.Press(RightHalf);
  }

  /// Starts and holds until the launch boost is over. The finger stays down.
  bool Launch() {
    Start();
    return driver.Until([] { return Car().AfterJumpDelay() || RunIsOver(); }, 20) && Car().AfterJump();
  }

  /// Lets go and waits for the end of the run.
  Outcome LetGo(double patience = 45) {
    driver.Release();
    const bool ended = driver.Until(RunIsOver, patience);
    return {ended, game::FinishTrigger::IsDone, game::FinishFlag2D::ReachedStars,
            game::ResultScreenManager::Instance()->totalDistance, engine::Time::PreciseRealNow() - startTime};
  }

  /// A run as a beginner plays it: holding until the car has all but stopped.
  Outcome HoldThrough() {
    Launch();
    driver.Until([] { return Speed() < 2 || RunIsOver(); }, 30);
    return LetGo();
  }

 private:
  playtest::Options OptionsFor(uint64_t seed) const {
    WriteSave(folder, {});
    playtest::Options options;
    PlayIn(folder, options);
    options.seed = seed;
    return options;
  }

  TempFolder folder;
  double startTime = 0;

 public:
  playtest::Driver driver;
};

}  // namespace test
