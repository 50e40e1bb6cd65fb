/*
 * Opens a network's app link first and its web page after a short wait, unless the game is paused
 * meanwhile. The field currentOpeningSocial serves as the lock: ShowSocial sets it, and either the
 * end of the routine or a pause clears it.
 */
#include "game/flow/social/social_controller.h"

#include "engine/platform/links.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/shell/application_pause_helper.h"
#include "publishing/bridge/event_manager.h"

namespace Utils::Socials {

using namespace game;
using enum SocialTypeEnum;

namespace {

/// How long the network's app gets to come to the front.
constexpr engine::Seconds AppTakeover{0.5};

// A list may be shorter than the enum: with one app link only FACEBOOK, index 0, finds an entry,
// and the others get an empty string.
std::string EntryFor(const std::vector<std::string>& urls, SocialTypeEnum socialType) {
  const auto index = static_cast<size_t>(socialType);
  return index < urls.size() ? urls[index] : "";
}

}  // namespace

void SocialController::OnStart() {
  ApplicationPauseHelper::ApplicationPausedEvent.Add(this, &SocialController::ApplicationPaused);
}

void SocialController::ShowSocial(SocialTypeEnum socialType) {
  if (socialType == NONE || currentOpeningSocial != NONE) return;
  currentOpeningSocial = socialType;
  StartRoutine(OpenLink(socialType));
}

std::string SocialController::GetAppUrl(SocialTypeEnum socialType) const {
  return EntryFor(appUrlsForAndroid, socialType);
}

std::string SocialController::GetWebUrl(SocialTypeEnum socialType) const { return EntryFor(webUrls, socialType); }

engine::Routine SocialController::OpenLink(SocialTypeEnum socialType) {
  SfxManager::Instance()->PlaySound(ClipType::buttonDown);
  if (socialType == FACEBOOK) EventManager::LogFbButtonEvent(EventManager::EventType::FB_BUTTON_DOWN);
  if (const std::string appUrl = GetAppUrl(socialType); !appUrl.empty()) {
    engine::OpenUrl(appUrl);
    // A pause during this wait means another app has come to the front, and ApplicationPaused then
    // stops the routine before the web page opens.
    co_await AppTakeover;
  }
  engine::OpenUrl(GetWebUrl(socialType));
  currentOpeningSocial = NONE;
}

void SocialController::ApplicationPaused(bool paused) {
  if (!paused) return;
  // The stopped routine never reaches its own reset, so without this line no further link could be
  // opened.
  currentOpeningSocial = NONE;
  StopAllRoutines();
}

}  // namespace Utils::Socials
