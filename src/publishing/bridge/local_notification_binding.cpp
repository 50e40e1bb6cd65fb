/*
 * Keeps a single reminder scheduled while the game is in the background and asks for push
 * registration when a remote value says so. Pausing schedules the reminder; starting or resuming
 * cancels it. The push choice arrives through the bridge's InitializationEvent and is kept in
 * static members, so a component created after a scene reload carries on from it.
 */
#include "publishing/bridge/local_notification_binding.h"

#include "engine/platform/notifications.h"
#include "engine/platform/platform.h"
#include "game/flow/debug/debug_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/shell/application_pause_helper.h"
#include "game/progression/results/result_screen_manager.h"
#include "localization/localize_keys.h"
#include "localization/localize_string.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/bridge/remote_value_controller.h"

namespace Bindings {
namespace {

using game::QFPluginsBinding;
using game::ResultScreenManager;
using Utils::Localizations::LocalizeKeys;

constexpr const char* REGISTER_PUSH_KEY = "_GAME_LOCAL_PUSH_REGISTER";
constexpr const char* androidChannelID = "AndroidChannelID";
constexpr const char* androidChannelName = "AndroidChannelName";
constexpr const char* androidChannelDescription = "AndroidChannelDescription";
constexpr const char* androidSmallIcon = "android_icon_small";
constexpr int64_t SecondsPerDay = 24 * 60 * 60;
constexpr int64_t DebugDelaySeconds = 24;

engine::Notifications& Notifications() { return engine::Platform::Get<engine::Notifications>(); }

}  // namespace

void LocalNotificationBinding::OnCreate() {
  if (!std::exchange(isChannelInited, true)) {
    Notifications().RegisterChannel({androidChannelID, androidChannelName, androidChannelDescription});
  }
  // The bridge may have its values already; otherwise its event brings them. That event is also
  // raised after a failed fetch, so HCInited does not imply that IsReady is true.
  if (!isInitedHC) {
    if (QFPluginsBinding::IsReady) {
      HCInited();
    } else {
      QFPluginsBinding::InitializationEvent.Add(this, &LocalNotificationBinding::HCInited);
    }
  }
  if (!isPushRegistered) {
    // Bound by reference so that the handler is added to the manager's own event. The choice is
    // made once, here: changing showAtResultAnimEnd later does not move the subscription.
    auto& moment = showAtResultAnimEnd ? ResultScreenManager::OnResultPageAnimationEndedEvent
                                       : ResultScreenManager::OnResultPageClosedEvent;
    moment.Add(this, &LocalNotificationBinding::TryRegisterPush);
  }
}

void LocalNotificationBinding::OnStart() {
  ClearNotifications();
  Utils::ApplicationPauseHelper::ApplicationPausedEvent.Add(this, &LocalNotificationBinding::ApplicationPaused);
}

void LocalNotificationBinding::ApplicationPaused(bool paused) {
  paused ? ScheduleNotifications() : ClearNotifications();
}

void LocalNotificationBinding::ScheduleNotifications() {
  // Clearing first keeps repeated pauses from piling up reminders.
  ClearNotifications();
  const std::string message =
      Utils::Localizations::LocalizeString::GetLocalize(LocalizeKeys::FreeCoins_Key, LocalizeKeys::FreeCoins_Default);
  const int64_t now = game::GameManager::GetNowSeconds();
  // A debug build can see the reminder after 24 seconds; otherwise a pause at 1000000 fires at
  // 1086400.
  ScheduleGameNotification(message, game::DebugController::IsDebugEnabled ? now + DebugDelaySeconds : AddOneDay(now));
}

void LocalNotificationBinding::ScheduleGameNotification(const std::string& message, int64_t fireTime) {
  Notifications().Schedule({.title = message, .text = "", .smallIcon = androidSmallIcon, .fireTime = fireTime},
                           androidChannelID);
}

void LocalNotificationBinding::ClearNotifications() { Notifications().CancelAll(); }

int64_t LocalNotificationBinding::AddOneDay(int64_t time) { return time + SecondsPerDay; }

void LocalNotificationBinding::HCInited() {
  isInitedHC = true;
  registerValue = Utils::RemoteValueController::GetParameter(REGISTER_PUSH_KEY, "", true);
  if (registerValue == "AUTO") RegisterPush();
}

// Runs at each chosen moment of the results board, but RegisterPush lets only the first request
// through. A moment that passes before HCInited has read MANUAL is not made up for.
void LocalNotificationBinding::TryRegisterPush() {
  if (registerValue == "MANUAL") RegisterPush();
}

// The flag is set before the bridge is called, so no later call asks again. The bridge must be in
// the scene.
void LocalNotificationBinding::RegisterPush() {
  if (!std::exchange(isPushRegistered, true)) QFPluginsBinding::Instance()->RegisterPush();
}

}  // namespace Bindings
