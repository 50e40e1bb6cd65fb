/*
 * Covers which cars are unlocked, selected and driven, and how their stats compare. The unlock
 * clock rests on the stored start time "ncts" and runs for 12 hours, so the tests place that time
 * in the past instead of waiting. Reloads show what is kept from one scene to the next. Car
 * numbers in code start at 0, while button names start at 1.
 */
#include "game/driving/car2d/car_controller.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/progression/cars/car_parameter_values.h"
#include "game/progression/cars/new_car_counter_manager.h"
#include "game/progression/levels/level_select_controller.h"
#include "support/console_capture.h"
#include "support/running_game.h"

using namespace engine;
using namespace game;

namespace {

constexpr int Hour = 3600;

class Roster : public test::RunningGame {
 protected:
  static NewCarCounterManager& Cars() { return *NewCarCounterManager::Instance(); }
};

TEST(CarStats, AreMeasuredAgainstTheRoster) {
  using Stat = CarParameterValues::ValueType;
  const float weights[] = {1000, 1500, 3000};
  for (int car = 0; car < 3; ++car) {
    CarParameterValues::AddValue(car, Stat::WEIGHT, weights[car]);
    CarParameterValues::AddValue(car, Stat::SPEED, 1.2f);
  }
  EXPECT_EQ(CarParameterValues::GetValuePercent(0, Stat::WEIGHT), 1);
  // Less weight is better: (3000 - 1500) / (3000 - 1000) = 0.75. Where all cars share a value the
  // spread is zero, and the result is 1.
  EXPECT_EQ(CarParameterValues::GetValuePercent(1, Stat::WEIGHT), 0.75f);
  EXPECT_EQ(CarParameterValues::GetValuePercent(2, Stat::WEIGHT), 0);
  EXPECT_EQ(CarParameterValues::GetValuePercent(1, Stat::SPEED), 1) << "a stat that all share";
}

TEST_F(Roster, ALongAbsenceUnlocksOneCarAndItsToastOpensTheBoard) {
  // Thirty hours hold two full periods of twelve, yet one car is unlocked and the clock starts
  // again from now.
  Launch({{"ncts", Now - 30 * Hour}});
  EXPECT_TRUE(Cars().IsCarUnlocked(1));
  EXPECT_FALSE(Cars().IsCarUnlocked(2));
  EXPECT_EQ(StoredInt("selectedCar"), 1);
  EXPECT_EQ(StoredInt("ncts"), Now);
  EXPECT_TRUE(Shows("11:59:59"));
  Tap("NewCar");
  EXPECT_EQ(CurrentBoard(), Board::carSelect);
}

TEST_F(Roster, APressOnStartJustAfterACarChangeNeverLeavesARunWithoutADrivenCar) {
  Launch({{"cu1", 1}, {"lu3", 1}});
  for (const int levelIndex : {0, 2}) {
    // Start is pressed at 0 to 5 frames after the change, to hit each moment of the car swap. A
    // start may be refused, but one that is accepted must have an enabled car: the 2D controller
    // on the first level, the 3D car script on the third.
    for (int frames = 0; frames < 6; ++frames) {
      LevelSelectController::Instance()->SetCurrentLevel(levelIndex);
      Reload();
      // Swaps between cars 0 and 1, both of which are unlocked here.
      Cars().ChangeCar(1 - Cars().SelectedCarID());
      for (int frame = 0; frame < frames; ++frame) driver->Wait(1 / 60.0);
      GameManager::Instance()->StartGameplay();
      driver->Wait(0.2);
      const bool driven = levelIndex == 0 ? CarController::Instance()->Enabled() : Cars().CarScript()->Enabled();
      EXPECT_EQ(driven, GameManager::inGameplay) << "level " << levelIndex + 1 << ", frame " << frames;
    }
    EXPECT_TRUE(GameManager::inGameplay) << "the start is refused only for a moment";
  }
}

TEST_F(Roster, TheCountdownUnlocksOnlyOnThePlayMenuAndEndsWithTheLastCar) {
  Launch({{"ncts", Now - 12 * Hour + 4}, {"waitingForUnlockCar", 6}});
  Tap("Levels");
  // The remaining 4 s run out on the level board, where nothing is unlocked. The reload brings
  // back the play menu, and the car with it.
  driver->Wait(5);
  EXPECT_FALSE(Cars().IsCarUnlocked(6));
  Reload();
  EXPECT_TRUE(Cars().IsCarUnlocked(6));

  NewCarCounterManager::SetNewCarTimeStart(Now - 12 * Hour);
  driver->Wait(2.5);
  EXPECT_TRUE(Cars().IsCarUnlocked(7));
  EXPECT_FALSE(Cars().countdownObject->ActiveSelf());
}

TEST_F(Roster, StoredValuesOutOfRangeFallBack) {
  const test::ConsoleCapture console;
  Launch({{"selectedCar", 40}, {"waitingForUnlockCar", 40}, {"cu1", 1}});
  EXPECT_EQ(StoredInt("selectedCar"), 0);
  // Car 1 is already unlocked, so the wait falls back to car 2 and not to 1.
  EXPECT_EQ(StoredInt("waitingForUnlockCar"), 2);
  EXPECT_EQ(console.Count("[NIMBO] !!!"), 1);
  Settings::SetInt("waitingForUnlockCar", -4);
  EXPECT_EQ(Cars().WaitingForUnlockCarID(), 2);
}

TEST_F(Roster, ATriedCarLastsOneRunAndCanBePickedAgain) {
  Launch({{"cu1", 1}, {"selectedCar", 1}});
  Tap("Cars");
  Tap("Car3");
  EXPECT_EQ(Cars().SelectedCarID(), 1) << "it is locked";
  WatchVideo("TryCar3");
  EXPECT_EQ(CurrentBoard(), Board::playMenu);
  EXPECT_EQ(Cars().SelectedCarID(), 2);

  Reload();
  // The trial was never stored as the selection, so car 1 is back after the reload. No second
  // video is offered for car 2, but it can still be picked.
  EXPECT_EQ(StoredInt("selectedCar"), 1);
  EXPECT_FALSE(Cars().CanUnlockCarByVideo(2));
  Tap("Cars");
  Tap("Car3");
  EXPECT_EQ(Cars().SelectedCarID(), 2);
}

}  // namespace
