#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace Bindings {

/// The game's one notification: free coins are waiting, a day after the game went to the background. It also registers
/// for push messages at the moment that a remote value chooses.
class LocalNotificationBinding : public engine::Component {
 public:
  /// Manual registration follows the end of the results board's count-up, or else the leaving of that board.
  bool showAtResultAnimEnd = true;

  /// Replaces whatever is scheduled.
  void ScheduleNotifications();
  void ScheduleGameNotification(const std::string& message, int64_t fireTime);
  void ClearNotifications();
  /// Once in a process.
  void RegisterPush();
  /// Times are Unix seconds.
  static int64_t AddOneDay(int64_t time);

 private:
  void OnCreate() override;
  void OnStart() override;

  void ApplicationPaused(bool paused);
  void HCInited();
  void TryRegisterPush();

  static inline bool isChannelInited = false;
  static inline bool isInitedHC = false;
  static inline bool isPushRegistered = false;
  /// "AUTO", "MANUAL", or anything else for never.
  static inline std::string registerValue;
};

}  // namespace Bindings
