/*
 * Polls the bridge for a rewarded video and swaps two groups of objects when one becomes
 * available. StartCheckingVideo begins a wait, OnFrame checks at intervals, and the first success
 * ends the polling until the next start.
 */
#include "publishing/bridge/video_content_enabler.h"

#include "game/flow/utility/objects.h"
#include "publishing/bridge/qf_plugins_binding.h"

namespace Utils::UI {

using engine::Time;

void VideoContentEnabler::StartCheckingVideo() {
  // A due time of now lets the next frame check without first waiting an interval.
  videoCacheTime = Time::RealNow();
  // With the type none there is nothing to await, so the hideWhenLoading group is shown and no
  // polling starts.
  SetChecking(videoType != game::BonusType::none);
}

void VideoContentEnabler::HideVideoContent() { SetChecking(false); }

void VideoContentEnabler::SetObjects(const Objects& objects, bool state) { game::SetActive(objects, state); }

void VideoContentEnabler::OnEnable() {
  if (showWhileEnabled) StartCheckingVideo();
}

void VideoContentEnabler::OnDisable() {
  if (showWhileEnabled) HideVideoContent();
}

void VideoContentEnabler::OnFrame() {
  if (!checkingVideo || Time::RealNow() < videoCacheTime) return;
  videoCacheTime = Time::RealNow() + videoCacheInterval;
  const auto* bridge = game::QFPluginsBinding::Instance();
  if (bridge && bridge->IsVideoAvailable(videoType)) HideVideoContent();
}

void VideoContentEnabler::SetChecking(bool checking) {
  checkingVideo = checking;
  SetObjects(videoContents, checking);
  SetObjects(hideWhenLoading, !checking);
}

}  // namespace Utils::UI
