/*
 * Drives the vendor's ad plugin through its Java object and turns the plugin's text messages into
 * the events of IAdsProvider. Requests go out through javaObject, and answers come back as method
 * names through HuaweiAdsComponent, which hands them to OnPluginMessage. Initialize has to run
 * first, because it fetches the Java object and the component that runs the delayed loads.
 * Interstitials and videos keep separate load delays, and fallingBackVideoToInterstitial decides
 * whether interstitial messages are reported as video events.
 */
#include "publishing/sdk/ads/huawei_ads_service.h"

#include "engine/text/utf8.h"
#include "framework/native/native_proxy_utility.h"
#include "publishing/sdk/log.h"
#include "publishing/sdk/qfsdk.h"

namespace Tarvel::Quickfire {
namespace {

constexpr const char* TypeName = "HuaweiAdsService";

}  // namespace

void HuaweiAdsComponent::OnNativeMessage(std::string_view method, const std::string&) {
  Utils::Log::InfoFormat("{0}::{1}", TypeName, method);
  // A message that comes while no service is attached is logged and dropped.
  if (Service) Service->OnPluginMessage(method);
}

void HuaweiAdsService::Initialize(const std::vector<std::string>&, bool autoInterstitialCaching) {
  Utils::Log::InfoFormat("{0}::Initialize", TypeName);
  shouldAutoloadInterstitials = autoInterstitialCaching;
  const engine::NativeValue javaClass = engine::Native::Class("com.tarvel.plugins.huawei.ads.HuaweiAds");
  javaObject = javaClass.Call("getInstance");
  // The plugin names the object it sends to, so the component has to sit on an object of exactly
  // this name.
  const std::string gameObjectName = javaClass.Field("RECEIVER_OBJECT_NAME").AsText();
  component = Halvory::Native::NativeProxyUtility::GetOrAddNativeProxy<HuaweiAdsComponent>(gameObjectName);
  // Set before the plugin's "initialize" runs, so that a message sent during that call already
  // finds its service.
  component->Service = this;

  interstitialId = QFSDK::GetLocalParameter("HUAWEI_ADS_INTERSTITIAL_ID");
  videoId = QFSDK::GetLocalParameter("HUAWEI_ADS_VIDEO_ID");
  bannerId = QFSDK::GetLocalParameter("HUAWEI_ADS_BANNER_ID");
  javaObject.Call("initialize", {interstitialId, videoId, bannerId});
  if (engine::utf8::EqualsIgnoringCase(QFSDK::GetLocalParameter("HUAWEI_ADS_TEST_MODE"), "true")) {
    javaObject.Call("setTestMode", {true});
  }
  // Consent is handed over once, here; a later SetConsent changes only the field.
  javaObject.Call("setConsent", {hasConsent});
  LoadNextInterstitial();
  LoadNextVideo();
}

// The placement plays no part in the choice. When nothing is loaded, this starts a load even with
// automatic caching off, unless one is running, and the new interstitial then waits for another
// call.
void HuaweiAdsService::ShowAdWithLocation(Placement placement) {
  if (IsInterstitialReady(placement)) {
    javaObject.Call("showInterstitial");
  } else if (!Ask("isInterstitialLoading")) {
    StartCachingInterstitial();
  }
}

void HuaweiAdsService::ShowVideo(Placement placement) {
  if (!IsVideoAvailable(placement)) return OnVideoFailed();
  javaObject.Call("showRewardedVideo");
}

void HuaweiAdsService::ShowBanner() {
  isBannerWanted = true;
  // An unloaded banner is only requested here; OnBannerLoadSucceeded calls ShowBanner again if
  // HideBanner has not withdrawn the wish meanwhile.
  javaObject.Call(Ask("isBannerLoaded") ? "showBanner" : "loadBanner");
}

void HuaweiAdsService::HideBanner() {
  isBannerWanted = false;
  javaObject.Call("hideBanner");
}

// Each handler ignores names it does not know, and no name is handled by two of them, so their
// order does not matter.
void HuaweiAdsService::OnPluginMessage(std::string_view method) {
  OnInterstitialMessage(method);
  OnVideoMessage(method);
  OnBannerMessage(method);
}

void HuaweiAdsService::OnInterstitialMessage(std::string_view method) {
  bool& fallingBack = fallingBackVideoToInterstitial;
  if (method == "OnInterstitialLoadSucceeded") {
    interstitialLoadDelay = FirstLoadDelay;
    InterstitialCachedSuccessfulEvent.Raise();
  } else if (method == "OnInterstitialLoadFailed") {
    // Doubled before the next load is scheduled: after the first wait of 0.5 seconds, failures in
    // a row wait 1, 2, then 4 seconds. A successful load sets it back to 0.5.
    interstitialLoadDelay *= 2;
    InterstitialCachedFailEvent.Raise();
    LoadNextInterstitial();
  } else if (method == "OnInterstitialOpened") {
    // Opening and clicking only read the flag, while closing and failing end the substitution and
    // so clear it as they read it.
    fallingBack ? VideoDisplayEvent.Raise(videoId, false) : InterstitialDisplayEvent.Raise(interstitialId);
  } else if (method == "OnInterstitialClicked") {
    fallingBack ? VideoClickEvent.Raise(false) : InterstitialClickedEvent.Raise();
  } else if (method == "OnInterstitialClosed") {
    std::exchange(fallingBack, false) ? VideoSuccessEvent.Raise(false) : EndOfAdEvent.Raise();
    LoadNextInterstitial();
  } else if (method == "OnInterstitialFailed") {
    std::exchange(fallingBack, false) ? VideoFailEvent.Raise(videoId + SubstituteSuffix, false) : AdFailEvent.Raise();
  }
}

void HuaweiAdsService::OnVideoMessage(std::string_view method) {
  if (method == "OnVideoLoadSucceeded") {
    videoLoadDelay = FirstLoadDelay;
    VideoCachedSuccessfulEvent.Raise();
  } else if (method == "OnVideoLoadFailed") {
    videoLoadDelay *= 2;
    VideoCachedFailEvent.Raise();
    LoadNextVideo();
  } else if (method == "OnVideoOpened") {
    VideoDisplayEvent.Raise(videoId, true);
  } else if (method == "OnVideoClicked") {
    VideoClickEvent.Raise(true);
  } else if (method == "OnVideoRewarded") {
    VideoSuccessEvent.Raise(true);
  } else if (method == "OnVideoCancelled") {
    VideoCaneceledEvent.Raise(true);
  } else if (method == "OnVideoClosed") {
    LoadNextVideo();
  } else if (method == "OnVideoFailed") {
    OnVideoFailed();
  }
}

void HuaweiAdsService::OnBannerMessage(std::string_view method) {
  if (method == "OnBannerLoadSucceeded") {
    if (isBannerWanted) ShowBanner();
  } else if (method == "OnBannerOpened") {
    BannerShowEvent.Raise();
  } else if (method == "OnBannerClicked") {
    ClickOnBannerEvent.Raise(bannerId);
  } else if (method == "OnBannerClosed") {
    BannerHideEvent.Raise();
  } else if (method == "OnBannerFailed") {
    BannerIsNotShownEvent.Raise();
  }
}

void HuaweiAdsService::OnVideoFailed() {
  // Readiness is checked before the flag is set; otherwise ShowAdWithLocation might only start a
  // load, and a later ordinary interstitial would be reported as a video.
  if (shouldFallbackVideoToInterstitial && IsInterstitialReady(interstitialId)) {
    fallingBackVideoToInterstitial = true;
    ShowAdWithLocation(interstitialId);
  } else {
    VideoFailEvent.Raise(videoId, true);
  }
}

void HuaweiAdsService::LoadNextInterstitial() {
  if (!shouldAutoloadInterstitials) return;
  component->StartRoutine(LoadAfter(interstitialLoadDelay, javaObject, "isInterstitialLoaded", "loadInterstitial"));
}

void HuaweiAdsService::LoadNextVideo() {
  component->StartRoutine(LoadAfter(videoLoadDelay, javaObject, "isRewardedVideoLoaded", "loadRewardedVideo"));
}

// Static, with the plugin taken by value, so the waiting routine does not depend on the service's
// own fields.
engine::Routine HuaweiAdsService::LoadAfter(double delay, engine::NativeValue plugin, const char* isLoaded,
                                            const char* load) {
  co_await engine::RealSeconds{delay};
  // Asked after the wait, because another call may have finished a load in the meantime.
  if (!plugin.Call(isLoaded).AsBool()) plugin.Call(load);
}

}  // namespace Tarvel::Quickfire
