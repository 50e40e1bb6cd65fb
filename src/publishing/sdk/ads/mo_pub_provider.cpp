/*
 * Runs the MoPub kit with one ad unit each for videos, interstitials and banners, on top of the
 * states kept by MediationProvider. Initialize only starts the kit; consent and the first loads
 * follow when the kit reports that it is initialized, since loads are ignored before that. Unlike
 * interstitials, whose loading the base tracks, videos are loaded and tracked here. Failed loads
 * of both kinds are repeated by Retry after a growing wait.
 */
#include "publishing/sdk/ads/mo_pub_provider.h"

#include "engine/support/console.h"
#include "publishing/sdk/ads/mo_pub_configurator.h"
#include "publishing/sdk/partners/social_network.h"

namespace Tarvel::Quickfire {
namespace {

namespace Kit = Partners::MoPub;
using engine::Console;

constexpr double RetrySecondsPerFailure = 2;

}  // namespace

void MoPubProvider::Initialize(const std::vector<std::string>& ids, bool autoCaching) {
  Console::Info("START Init MoPub");
  CreateImpressionTracker();
  // The order of the ids is fixed as rewarded, interstitial, banner; fewer than three make at()
  // throw.
  rewardedId = ids.at(0);
  interstitialId = ids.at(1);
  bannerId = ids.at(2);
  autoInterstitialCaching = autoCaching;
  if (consent) Partners::SocialNetwork::ClearAdDataProcessingOptions();

  Kit::LoadBannerPluginsForAdUnits({bannerId});
  Kit::LoadInterstitialPluginsForAdUnits({interstitialId});
  Kit::LoadRewardedVideoPluginsForAdUnits({rewardedId});
  Kit::InitializeSdk(MoPubConfigurator::GetConfiguration(rewardedId), Object().Name());
  Console::Info("END Init MoPub");
}

void MoPubProvider::OnSdkInitializedEvent() {
  Console::Info(std::string("MoPubProvider :: OnSdkInitializedEvent :: ") + (consent ? "True" : "False"));
  consent ? Kit::PartnerApi::GrantConsent() : Kit::PartnerApi::RevokeConsent();
  // Automatic caching governs only the first interstitial; a video is loaded in either case.
  if (autoInterstitialCaching) AtEndOfFrame([this] { LoadInterstitial(); });
  LoadRewarded();
}

void MoPubProvider::OnCallback(Callback callback, const std::string& text) {
  switch (callback) {
    case Callback::Initialized:
      return OnSdkInitializedEvent();
    case Callback::VideoLoaded:
      videoFailCount = 0;
      // Cleared before the event and before any retry, because LoadRewarded returns at once while
      // it is set.
      whileVideoCaching = false;
      return OnVideoCachedSuccessfulEvent();
    case Callback::VideoLoadFailed:
      whileVideoCaching = false;
      OnVideoCachedFailEvent();
      StartRoutine(Retry(&videoFailCount, &MoPubProvider::LoadRewarded));
      return;
    case Callback::VideoExpired:
      return LoadRewarded();
    case Callback::VideoClosed:
      // Put off to the frame's end, so the base has cleared isVideoShowed by the time the wait and
      // the next load start.
      AtEndOfFrame([this] {
        StartOutcomeWait();
        LoadRewarded();
      });
      break;
    case Callback::InterstitialLoaded:
      interstitialFailCoint = 0;
      break;
    default:
      break;
  }
  MediationProvider::OnCallback(callback, text);
}

void MoPubProvider::OnImpression(const Partners::Impression& impression) {
  UploadImpression(impression);
  LogImpression(AdMediationName, impression.Currency(), impression);
}

void MoPubProvider::OnInterstitialLoadFailed() {
  // The base has to clear its loading flag first, or the retried LoadInterstitial would do
  // nothing.
  MediationProvider::OnInterstitialLoadFailed();
  StartRoutine(Retry(&interstitialFailCoint, &MoPubProvider::LoadInterstitial));
}

// One ad unit serves all placements, so the argument is ignored. A false answer also asks for a
// load.
bool MoPubProvider::IsVideoAvailable(Placement) {
  if (IsKitRunning() && Kit::HasRewardedVideo(rewardedId)) return true;
  LoadRewarded();
  return false;
}

void MoPubProvider::LoadRewarded() {
  if (!IsKitRunning() || whileVideoCaching) return;
  whileVideoCaching = true;
  Kit::RequestRewardedVideo(rewardedId);
}

// The count grows only after the wait, so failures in a row wait 0, 2, then 4 seconds. A
// successful load sets the count back to 0. The load itself still checks whether another one is
// running.
engine::Routine MoPubProvider::Retry(int* failCount, void (MoPubProvider::*load)()) {
  co_await engine::RealSeconds{*failCount * RetrySecondsPerFailure};
  ++*failCount;
  (this->*load)();
}

bool MoPubProvider::IsKitRunning() const { return Kit::IsSdkInitialized(); }
bool MoPubProvider::KitHasInterstitial(Placement) const { return Kit::IsInterstitialReady(interstitialId); }
void MoPubProvider::KitLoadInterstitial() { Kit::RequestInterstitialAd(interstitialId); }
void MoPubProvider::KitShowInterstitial(Placement) { Kit::ShowInterstitialAd(interstitialId); }
void MoPubProvider::KitShowVideo(Placement) { Kit::ShowRewardedVideo(rewardedId); }
void MoPubProvider::KitLoadBanner() { Kit::RequestBanner(bannerId); }
void MoPubProvider::KitShowBanner(bool visible) { Kit::ShowBanner(bannerId, visible); }
void MoPubProvider::KitDestroyBanner() { Kit::DestroyBanner(bannerId); }

}  // namespace Tarvel::Quickfire
