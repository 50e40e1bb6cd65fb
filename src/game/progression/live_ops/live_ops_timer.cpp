/*
 * Measures the cool-down between variants from a start time in the settings, so the wait goes on
 * even when no routine is running. Whether the mode is unlocked is worked out from the clock on
 * request; the CountDown routine serves to send the remaining time to listeners and to announce
 * the end.
 */
#include "game/progression/live_ops/live_ops_timer.h"

#include "game/flow/board_manager.h"
#include "game/flow/debug/debug_controller.h"
#include "game/flow/game_manager.h"
#include "game/progression/live_ops/live_ops_manager.h"
#include "game/progression/stored_time.h"

using namespace engine;

namespace game {
namespace {

constexpr const char* TimeStartKey = "LiveOpsTimer";
/// Seconds after the first completed variant, the second, and so on.
constexpr std::array _timeIntervalForNextLiveOps{300, 900, 1800, 3600, 10800, 21600};
constexpr int DebugSpeedUp = 60;

bool IsRunUnderWay() { return BoardManager::Instance()->CurrentBoardIs(Board::gamePlay); }

}  // namespace

int LiveOpsTimer::TimeIntervalForNextLiveOps() {
  const int last = _timeIntervalForNextLiveOps.size() - 1;
  // One completed variant gives 300 seconds, two give 900, and six or more give 21600; a count of
  // 0 is treated like 1. With debugging on, 300 becomes 5.
  const int seconds = _timeIntervalForNextLiveOps[Clamp(LiveOpsManager::variantIndex() - 1, 0, last)];
  return DebugController::IsDebugEnabled ? seconds / DebugSpeedUp : seconds;
}

int64_t LiveOpsTimer::TimeStart() { return StoredTime(TimeStartKey, NeverStarted); }

void LiveOpsTimer::SetTimeStart(int64_t seconds) { Settings::SetInt(TimeStartKey, seconds); }

int64_t LiveOpsTimer::TimeToUnlock() {
  // Started at 1000 with an interval of 300, at 1100 there are 200 seconds left; past the end the
  // result is negative.
  return TimeIntervalForNextLiveOps() + TimeStart() - GameManager::GetNowSeconds();
}

std::string LiveOpsTimer::TimeToUnlockString() { return GameManager::GetTimeString(TimeToUnlock()); }

bool LiveOpsTimer::LiveOpsUnlocked() { return !IsCountingDown() || TimeToUnlock() <= 0; }

void LiveOpsTimer::StartTimer() {
  // Stopping the old routine keeps listeners from getting each update twice.
  countdown.Stop();
  if (IsCountingDown()) countdown = StartRoutine(CountDown());
}

void LiveOpsTimer::SetUpLiveOpsTimer(bool startTimer) {
  SetTimeStart(GameManager::GetNowSeconds());
  if (startTimer) StartTimer();
}

void LiveOpsTimer::CancelLiveOpsTimer() {
  countdown.Stop();
  SetTimeStart(Ended);
}

void LiveOpsTimer::EnableLiveOps() { GameManager::Instance()->ButtonLiveOps(); }

void LiveOpsTimer::UnlockLiveOpsForVideo() {
  // Comes first, so that listeners find the timer ended and the routine cannot announce the same
  // unlocking again.
  CancelLiveOpsTimer();
  UnlockedLiveOpsEvent.Raise();
  EnableLiveOps();
}

Routine LiveOpsTimer::CountDown() {
  const int64_t endTime = TimeStart() + TimeIntervalForNextLiveOps();
  int64_t secondsLeft = 0;
  do {
    // Leaves the start time in place, so a later StartTimer resumes with the right time remaining.
    if (IsRunUnderWay()) co_return;
    secondsLeft = endTime - GameManager::GetNowSeconds();
    UnlockedLiveOpsTimeUpdateEvent.Raise(TruncateToInt(secondsLeft));
    UnlockedLiveOpsTimeStringUpdateEvent.Raise(GameManager::GetTimeString(secondsLeft));
    co_await RealSeconds{1};
  } while (secondsLeft > 0);
  SetTimeStart(Ended);
  // A run may have begun during the last wait; the timer still ends, but without the announcement.
  if (!IsRunUnderWay()) UnlockedLiveOpsEvent.Raise();
}

}  // namespace game
