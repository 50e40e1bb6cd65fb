#pragma once

#include <cstdint>
#include <string>

#include "game/flow/scene_singleton.h"

namespace game {

/// The cool-down between two live-ops variants.
class LiveOpsTimer : public Utils::SceneSingleton<LiveOpsTimer> {
 public:
  // What TimeStart holds when no cool-down runs.
  static constexpr int64_t NeverStarted = -2;
  static constexpr int64_t Ended = -1;

  /// Seconds; it grows with each variant completed.
  static int TimeIntervalForNextLiveOps();
  /// Unix seconds at which the cool-down began.
  static int64_t TimeStart();
  static void SetTimeStart(int64_t seconds);
  static int64_t TimeToUnlock();
  static std::string TimeToUnlockString();
  static bool LiveOpsUnlocked();
  static bool IsCountingDown() { return TimeStart() > 0; }

  void StartTimer();
  /// Starts the cool-down now, and the countdown too if asked.
  void SetUpLiveOpsTimer(bool startTimer);
  void CancelLiveOpsTimer();
  void EnableLiveOps();
  /// The bridge calls this after the video; the mode starts at once.
  void UnlockLiveOpsForVideo();

  static inline engine::Event<> UnlockedLiveOpsEvent;
  // Each second, with the time left.
  static inline engine::Event<int> UnlockedLiveOpsTimeUpdateEvent;
  static inline engine::Event<const std::string&> UnlockedLiveOpsTimeStringUpdateEvent;

 private:
  void OnStart() override { StartTimer(); }

  engine::Routine CountDown();

  engine::RoutineHandle countdown;
};

}  // namespace game
