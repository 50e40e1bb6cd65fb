/*
 * Counts nested entries and switches the state machine only on the first entry and the last exit.
 * Calls in between, or without a state machine, answer their callback at once.
 */
#include "framework/host/activity_service.h"

#include "framework/config/config.h"
#include "framework/core/core.h"
#include "framework/core/state_service.h"
#include "framework/logging/log.h"

namespace Halvory {

void ActivityService::Enter(bool withTransition, Callback callback) {
  Log::Info("Activity Enter");
  entered.Raise();
  if (entered.Value() == 1 && Core::States()) {
    return Core::States()->EnterState(config->activityStateKey, withTransition, std::move(callback));
  }
  if (callback) callback(true);
}

void ActivityService::Exit(bool withTransition, Callback callback) {
  Log::Info("Activity Exit");
  // Read before the release, so that an exit without an entry leaves the state alone and answers
  // false.
  const bool wasEntered = IsEntered();
  entered.Release();
  if (wasEntered && !IsEntered() && Core::States()) {
    return Core::States()->LeaveState(config->activityStateKey, withTransition, std::move(callback));
  }
  if (callback) callback(wasEntered);
}

void ActivityService::OnInitialize(std::function<void(bool)> done) {
  config = Core::Config().GetDeserializedPropertyTree<ActivityConfig>();
  done(true);
}

}  // namespace Halvory
