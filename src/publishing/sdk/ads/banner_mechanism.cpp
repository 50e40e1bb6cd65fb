/*
 * Runs the banner slot as a series of turns shared between promoted banners and the ads provider.
 * ShowBanner rereads the remote settings, picks the side from the turn count and starts the timer;
 * OnFrame ends an overdue turn by hiding and showing again. Full-screen ads interrupt a turn, and
 * bannerShouldBeShowed remembers whether to resume afterwards. A promoted banner is kept across
 * interruptions until its total time on screen exceeds one turn.
 */
#include "publishing/sdk/ads/banner_mechanism.h"

#include "crosspromo/cross_promo_service.h"
#include "engine/support/console.h"
#include "engine/text/culture.h"
#include "framework/core/core.h"
#include "publishing/sdk/ads/i_ads_provider.h"
#include "publishing/sdk/firebase_remote_config.h"
#include "publishing/sdk/qfsdk.h"

namespace Tarvel::Quickfire {

using engine::Console;
using engine::Culture;
using Halvory::CrossPromo::AdUnit;
using Halvory::CrossPromo::CrossPromoService;

void BannerMechanism::SetAdsProvider(IAdsProvider* provider) {
  // Unsubscribing from the old provider keeps its late banners from reaching CatchBanner. The
  // pointer is not owned, so a provider must outlive its use here or be replaced first; null is
  // accepted.
  if (adsProvider) adsProvider->BannerShowEvent.Remove(this);
  adsProvider = provider;
  if (adsProvider) adsProvider->BannerShowEvent.Add(this, &BannerMechanism::CatchBanner);
}

void BannerMechanism::ShowBanner() {
  if (bannerOnScreen || interstitialOnScreen) return;
  bannerShouldBeShowed = true;
  ReadRemoteValues();
  timerRunning = true;
  timer = engine::Time::PreciseRealNow();

  // The count starts at 0, so the first turn is a promoted one: an interval of 3 promotes turns 0,
  // 3 and 6. Testing the interval first avoids a remainder by zero.
  zephyOnScreen = interval > 0 && count % interval == 0;
  if (zephyOnScreen) {
    ShowPromotedBanner();
    if (adsProvider) adsProvider->HideBanner();
  } else if (adsProvider) {
    adsProvider->ShowBanner();
  } else {
    return;
  }
  bannerOnScreen = true;
  ++count;
}

void BannerMechanism::HideBanner(bool userAction) {
  // The time must be added before the flag is cleared and before HidePromotedBanner compares the
  // sum with refreshTimer.
  if (zephyOnScreen) zephyBannerTime += TurnLength();
  if (userAction) bannerShouldBeShowed = false;
  zephyOnScreen = bannerOnScreen = timerRunning = false;
  HidePromotedBanner();
  if (adsProvider) adsProvider->HideBanner();
}

void BannerMechanism::ReloadBanners() {
  if (interval == 0) return;
  // ShowBanner refuses while bannerOnScreen is set, so the old turn has to be ended first. Passing
  // false keeps the banner wanted.
  HideBanner(false);
  ShowBanner();
}

void BannerMechanism::FullscreenAdShowed() {
  interstitialOnScreen = true;
  if (bannerOnScreen) HideBanner(false);
}

void BannerMechanism::AfterFullscreenAd() {
  // Cleared before ShowBanner, which would otherwise return at once.
  interstitialOnScreen = false;
  if (bannerShouldBeShowed) ShowBanner();
}

void BannerMechanism::OnCreate() {
  instance = this;
  SetAdEvents();
}

void BannerMechanism::OnFrame() {
  if (timerRunning && TurnLength() > refreshTimer) ReloadBanners();
}

void BannerMechanism::SetAdEvents() {
  for (engine::Event<>* adEnded : {&QFSDK::InterstitialCloseEvent, &QFSDK::InterstitialFailEvent,
                                   &QFSDK::VideoCancelEvent, &QFSDK::VideoFailEvent, &QFSDK::VideoSuccessEvent}) {
    adEnded->Add(this, &BannerMechanism::AfterFullscreenAd);
  }
}

void BannerMechanism::ReadRemoteValues() {
  const std::string refreshText = FirebaseRemoteConfig::GetValueForKey("BannerRefreshTime");
  // An empty text counts as 0 without a warning and so ends up as the default of 20. An unreadable
  // one warns and keeps the previous duration, or the default if there was none.
  const auto refreshTime = refreshText.empty() ? 0 : Culture::Invariant().ParseFloat(refreshText);
  if (!refreshTime) Console::Warning("zephy banner time refresh parse error: \"" + refreshText + "\" is no number.");
  refreshTimer = refreshTime.value_or(refreshTimer);
  // Below zero there would be a new turn, and a new impression, in every frame.
  if (refreshTimer <= 0) refreshTimer = DefaultRefreshTime;

  const std::string intervalText = FirebaseRemoteConfig::GetValueForKey("ZephyBannerInterval");
  const auto turns = intervalText.empty() ? 0 : Culture::Invariant().ParseInt(intervalText);
  if (!turns) Console::Warning("vuk banner config parse error: \"" + intervalText + "\" is no integer.");
  interval = turns.value_or(0);
}

void BannerMechanism::ShowPromotedBanner() {
  auto& banner = currentlyDisplayedCrossPromoBanner;
  if (!banner) {
    Console::Info("BannerMechanism :: ShowBanner :: Get Next Zephy Ad");
    if (auto* service = Halvory::Core::GetService<CrossPromoService>()) banner = service->GetAd(AdUnit::Banner);
  }
  if (!banner) return;
  Console::Info("BannerMechanism :: ShowBanner :: Show Zephy");
  // Added before Show so that an immediate appearance is noticed. HidePromotedBanner removes it
  // again, which keeps a reused banner from raising the event twice.
  banner->Shown.Add(this, [this] { BannerShown.Raise(); });
  banner->Show();
}

void BannerMechanism::HidePromotedBanner() {
  // This copy keeps the banner alive past the reset below. With 20-second turns, one interrupted
  // after 8 seconds is hidden and kept for its next turn; one that has passed 20 is destroyed, and
  // the next promoted turn asks for a new ad.
  const auto banner = currentlyDisplayedCrossPromoBanner;
  const bool isWornOut = zephyBannerTime > refreshTimer;
  if (isWornOut) {
    zephyBannerTime = 0;
    currentlyDisplayedCrossPromoBanner.reset();
  }
  if (!banner) return;
  banner->Shown.Remove(this);
  Console::Info(isWornOut ? "BannerMechanism :: HideBanner :: Destroy Zephy"
                          : "BannerMechanism :: HideBanner :: Hide Zephy");
  isWornOut ? banner->Destroy() : banner->Hide();
}

void BannerMechanism::CatchBanner() {
  // The subscription exists only while a provider is set, so the pointer is not null here.
  if (zephyOnScreen) adsProvider->HideBanner();
}

// Subtracting as double before narrowing keeps short turns exact even when the clock value is
// large.
float BannerMechanism::TurnLength() const { return static_cast<float>(engine::Time::PreciseRealNow() - timer); }

}  // namespace Tarvel::Quickfire
