/*
 * Switches the live-ops button between its playable and its cool-down content. The state is read
 * once at creation; while the mode is locked, the timer's static events then drive the label and
 * the switch back. The two button handlers only forward, to the timer and to the video.
 */
#include "game/progression/live_ops/live_ops_timer_text.h"

#include "game/flow/utility/objects.h"
#include "game/progression/labels.h"
#include "game/progression/live_ops/live_ops_timer.h"
#include "publishing/bridge/qf_plugins_binding.h"

namespace game {

void LiveOpsTimerText::OnCreate() {
  // Returns before subscribing, so only a button created while locked listens.
  if (LiveOpsTimer::LiveOpsUnlocked()) return UnlockLiveOps();
  LockLiveOps(LiveOpsTimer::TimeToUnlockString());
  LiveOpsTimer::UnlockedLiveOpsTimeStringUpdateEvent.Add(this, &LiveOpsTimerText::UpdateTime);
  LiveOpsTimer::UnlockedLiveOpsEvent.Add(this, &LiveOpsTimerText::UnlockLiveOps);
}

void LiveOpsTimerText::EnableLiveOps() { LiveOpsTimer::Instance()->EnableLiveOps(); }

void LiveOpsTimerText::TryUnlockForVideo() { QFPluginsBinding::Instance()->ShowVideo(BonusType::live_ops_unlocked); }

void LiveOpsTimerText::UnlockLiveOps() {
  SetActive(timerContent, false);
  SetActive(normalContent, true);
}

void LiveOpsTimerText::LockLiveOps(const std::string& timeLeft) {
  SetActive(timerContent, true);
  SetActive(normalContent, false);
  UpdateTime(timeLeft);
}

void LiveOpsTimerText::UpdateTime(const std::string& timeLeft) { ShowText(timerText, timeLeft); }

}  // namespace game
