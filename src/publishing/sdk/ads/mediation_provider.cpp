/*
 * Keeps the state of the interstitial, the rewarded video and the banner for the providers built
 * on a mediation kit. Native messages are read into callbacks and pass through the virtual
 * OnCallback, which updates the flags and raises the public events, while the public methods check
 * the same flags before they call the kit. An interstitial can take a video's place: FailVideo
 * sets useInterstitialAsVideo, and the interstitial callbacks then raise video events with real
 * set to false. Some events are put off to the end of the frame, and a video's outcome waits for a
 * late reward.
 */
#include "publishing/sdk/ads/mediation_provider.h"

#include "engine/support/console.h"
#include "publishing/sdk/ads/ad_impression_tracker.h"
#include "publishing/sdk/analytics/firebase_binding.h"
#include "publishing/sdk/firebase_remote_config.h"
#include "publishing/sdk/stored_keys.h"

namespace Tarvel::Quickfire {
namespace {

constexpr double OutcomeWaitSeconds = 1;

// The step is taken by value, so it lives in the routine until the frame ends.
engine::Routine AfterFrame(std::function<void()> step) {
  co_await engine::EndOfFrame{};
  step();
}

}  // namespace

void MediationProvider::OnNativeMessage(std::string_view method, const std::string& text) {
  // Method names that match no callback are ignored.
  if (const auto callback = Partners::ReadMediationCallback(method)) OnCallback(*callback, text);
}

void MediationProvider::OnCallback(Callback callback, const std::string& text) {
  switch (callback) {
    case Callback::Impression:
      if (const auto table = engine::JsonObject::Parse(text)) return OnImpression({*table});
      return engine::Console::Warning(std::string(adMediationName) + " reported an unreadable impression.");

    case Callback::InterstitialLoaded:
      // Cleared before the event, so that a listener can start another load.
      whileCachingInterstitial = false;
      return InterstitialCachedSuccessfulEvent.Raise();
    case Callback::InterstitialLoadFailed:
      return OnInterstitialLoadFailed();
    case Callback::InterstitialExpired:
      return LoadInterstitial();
    case Callback::InterstitialShown:
      if (useInterstitialAsVideo) return OnVideoDisplayEvent(false);
      return InterstitialDisplayEvent.Raise(lastInterstitialPlacement);
    case Callback::InterstitialClicked:
      return useInterstitialAsVideo ? OnVideoClickEvent(false) : InterstitialClickedEvent.Raise();
    case Callback::InterstitialClosed:
      return OnInterstitialClosed();
    case Callback::InterstitialFailed:
      return OnInterstitialFailed();

    case Callback::VideoShown:
      return OnVideoDisplayEvent(true);
    case Callback::VideoRewarded:
      // Only remembered here; AwaitOutcome reports it after the close.
      wasRewarded = true;
      return;
    case Callback::VideoClosed:
      // The base does not report an outcome on close; a subclass has to call StartOutcomeWait.
      isVideoShowed = false;
      return;
    case Callback::VideoFailed:
      isVideoShowed = false;
      // Takes back the count added by ShowVideo, so a failed video does not count as shown: 10
      // becomes 11 on showing and 10 again here.
      AddToCounter(StoredKeys::ShowedVideos, -1);
      return AtEndOfFrame([this] { FailVideo(); });

    case Callback::BannerLoaded:
      return OnBannerLoaded();
    case Callback::BannerLoadFailed:
      return OnBannerLoadFailed();
    case Callback::BannerClicked:
      return ClickOnBannerEvent.Raise(adMediationName);

    default:
      return;
  }
}

void MediationProvider::AtEndOfFrame(std::function<void()> step) { StartRoutine(AfterFrame(std::move(step))); }

bool MediationProvider::ReadSubstituteSwitch() {
  // Only the exact text "TRUE" turns the switch on; "true" leaves it off.
  return FirebaseRemoteConfig::GetValueForKey("QFSDK_SHOW_INTERSTITIAL_WHEN_VIDEO_FAIL") == "TRUE";
}

// Impressions

void MediationProvider::CreateImpressionTracker() {
  impressionTracker = Object().AddChild("AdImpressionTracker").Add<AdImpressionTracker>();
  impressionTracker->Initialize();
}

void MediationProvider::UploadImpression(const Partners::Impression& impression) {
  // Needs the tracker from CreateImpressionTracker, so a subclass has to create it before
  // impressions arrive.
  impressionTracker->TrackImpression(impression.table, adMediationName, impression.Revenue());
}

void MediationProvider::LogImpression(const char* platform, const std::string& currency,
                                      const Partners::Impression& impression) {
  // An impression without revenue is logged with the value 0, while the tracker receives the
  // missing value as it is.
  FirebaseBinding::LogEvent("ad_impression", {{"ad_platform", platform},
                                              {"ad_source", impression.Network()},
                                              {"ad_format", impression.Format()},
                                              {"ad_unit_name", impression.UnitName()},
                                              {"currency", currency},
                                              {"value", impression.Revenue().value_or(0)}});
}

// Interstitials

void MediationProvider::StartCachingInterstitial() { IsInterstitialReady({}); }

// A false answer also means that a load has been requested, unless the kit is not running or a
// load is already under way.
bool MediationProvider::IsInterstitialReady(Placement placement) {
  if (IsKitRunning() && KitHasInterstitial(placement)) return true;
  LoadInterstitial();
  return false;
}

void MediationProvider::LoadInterstitial() {
  if (!IsKitRunning() || whileCachingInterstitial) return;
  GetInterstitialRequestEvent.Raise();
  // Set before the kit is called, so a callback that arrives during the call clears it last.
  whileCachingInterstitial = true;
  KitLoadInterstitial();
}

void MediationProvider::OnInterstitialLoadFailed() {
  whileCachingInterstitial = false;
  InterstitialCachedFailEvent.Raise();
}

void MediationProvider::ShowAdWithLocation(Placement placement) {
  if (isAdShow || !IsInterstitialReady(placement)) {
    // No substitute will be shown, so the mark is dropped; otherwise the next ordinary
    // interstitial would be reported as a video.
    useInterstitialAsVideo = false;
    return;
  }
  isAdShow = true;
  // Kept because the callback for a shown interstitial does not pass on its placement.
  lastInterstitialPlacement = placement;
  KitShowInterstitial(placement);
}

void MediationProvider::OnInterstitialClosed() {
  // A close that nobody waits for ends a running load, without a retry.
  if (!std::exchange(isAdShow, false)) return MediationProvider::OnInterstitialLoadFailed();
  std::exchange(useInterstitialAsVideo, false) ? VideoSuccessEvent.Raise(false) : EndOfAdEvent.Raise();
  LoadInterstitial();
}

void MediationProvider::OnInterstitialFailed() {
  // With no interstitial on show, the failure belongs to a load. This call is virtual, so a
  // subclass can add its retry.
  if (!std::exchange(isAdShow, false)) return OnInterstitialLoadFailed();
  if (std::exchange(useInterstitialAsVideo, false)) {
    // The suffix tells listeners that the substitute failed: "shop" is reported as
    // "shop_interstitial".
    VideoFailEvent.Raise(lastRewardedPlacement + SubstituteSuffix, false);
  } else {
    AdFailEvent.Raise();
  }
  LoadInterstitial();
}

// Rewarded videos

void MediationProvider::ShowVideo(Placement placement) {
  if (!IsKitRunning()) return;
  // Stored before the availability check, because FailVideo builds its events from it.
  lastRewardedPlacement = placement;
  if (!IsVideoAvailable(placement)) return AtEndOfFrame([this] { FailVideo(); });
  isVideoShowed = true;
  OnGetVideoRequestEvent();
  // Cleared before the kit shows the video, so that an earlier reward cannot count for this one.
  wasRewarded = false;
  AddToCounter(StoredKeys::ShowedVideos);
  KitShowVideo(placement);
}

void MediationProvider::StartOutcomeWait() { StartRoutine(AwaitOutcome()); }

// Reads wasRewarded only after the wait, so a reward that comes within a second of the close still
// counts as success. Otherwise the video is counted and reported as cancelled.
engine::Routine MediationProvider::AwaitOutcome() {
  co_await engine::RealSeconds{OutcomeWaitSeconds};
  if (wasRewarded) {
    VideoSuccessEvent.Raise(true);
  } else {
    AddToCounter(StoredKeys::CanceledVideos);
    VideoCaneceledEvent.Raise(true);
  }
}

void MediationProvider::FailVideo() {
  const std::string substitute = lastRewardedPlacement + SubstituteSuffix;
  if (SubstitutesInterstitial() && IsInterstitialReady(substitute)) {
    // Set before showing, because the interstitial's callbacks read it to choose between video and
    // interstitial events.
    useInterstitialAsVideo = true;
    ShowAdWithLocation(substitute);
  } else {
    VideoFailEvent.Raise(lastRewardedPlacement, true);
  }
}

// Banners

void MediationProvider::ShowBanner() {
  // A request made during a load is ignored.
  if (!IsKitRunning() || isBannerCaching) return;
  bannerShowed = true;
  if (!isBannerCached) return LoadBanner();
  BannerShowEvent.Raise();
  KitShowBanner(true);
}

void MediationProvider::HideBanner() {
  if (!IsKitRunning()) return;
  if (isBannerCached) {
    hideBanner();
  } else {
    // With nothing loaded, only the wish is withdrawn; if a load is running, OnBannerLoaded hides
    // the banner when it arrives.
    bannerShowed = false;
  }
}

void MediationProvider::LoadBanner() {
  isBannerCached = false;
  isBannerCaching = true;
  KitLoadBanner();
}

void MediationProvider::OnBannerLoaded() {
  BannerShowEvent.Raise();
  isBannerCaching = false;
  isBannerCached = true;
  bannerShowed ? BannerShowEvent.Raise() : hideBanner();
}

void MediationProvider::OnBannerLoadFailed() {
  KitDestroyBanner();
  // Both flags are cleared before the event, since ShowBanner does nothing while a load is marked
  // as running.
  isBannerCaching = isBannerCached = false;
  BannerIsNotShownEvent.Raise();
  // By the frame's end the banner may have been hidden, or asked for again.
  AtEndOfFrame([this] {
    if (bannerShowed && !isBannerCaching) LoadBanner();
  });
}

void MediationProvider::hideBanner() {
  KitShowBanner(false);
  AtEndOfFrame([this] { BannerHideEvent.Raise(); });
}

}  // namespace Tarvel::Quickfire
