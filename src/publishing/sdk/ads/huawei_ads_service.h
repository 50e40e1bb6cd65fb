#pragma once

#include "engine/platform/native_bridge.h"
#include "engine/scene/component.h"
#include "publishing/sdk/ads/i_ads_provider.h"

namespace Tarvel::Quickfire {

class HuaweiAdsService;

/// Receives the vendor plugin's messages for the service, and runs its waits.
class HuaweiAdsComponent : public engine::Component {
 public:
  engine::Ref<HuaweiAdsService> Service;

 private:
  void OnNativeMessage(std::string_view method, const std::string& text) override;
};

/// Ads through the device vendor's kit, for its own storefront. Its events name ad units where others name placements.
class HuaweiAdsService : public IAdsProvider, public engine::Tracked {
 public:
  /// Real seconds before a load; each failure in a row doubles it.
  static constexpr double FirstLoadDelay = 0.5;

  /// Whether an interstitial stands in for a failed video.
  bool shouldFallbackVideoToInterstitial = false;

  /// Takes no ids: it reads its own from the local configuration.
  void Initialize(const std::vector<std::string>& ids, bool autoInterstitialCaching) override;
  void SetConsent(bool consent) override { hasConsent = consent; }
  void StartCachingInterstitial() override { javaObject.Call("loadInterstitial"); }
  bool IsInterstitialReady(Placement) override { return Ask("isInterstitialLoaded"); }
  void ShowAdWithLocation(Placement placement) override;
  bool IsVideoAvailable(Placement) override { return Ask("isRewardedVideoLoaded"); }
  bool IsVideoShowed() override { return Ask("isRewardedVideoShown"); }
  void ShowVideo(Placement placement) override;
  void ShowBanner() override;
  void HideBanner() override;

  void OnPluginMessage(std::string_view method);

 private:
  bool Ask(const char* question) const { return javaObject.Call(question).AsBool(); }

  void OnInterstitialMessage(std::string_view method);
  void OnVideoMessage(std::string_view method);
  void OnBannerMessage(std::string_view method);
  void OnVideoFailed();

  /// Only while interstitials are cached automatically.
  void LoadNextInterstitial();
  void LoadNextVideo();
  static engine::Routine LoadAfter(double delay, engine::NativeValue plugin, const char* isLoaded, const char* load);

  engine::NativeValue javaObject;
  engine::Ref<HuaweiAdsComponent> component;
  bool hasConsent = false;
  std::string interstitialId, videoId, bannerId;
  bool shouldAutoloadInterstitials = false;
  bool fallingBackVideoToInterstitial = false;
  bool isBannerWanted = false;
  double interstitialLoadDelay = FirstLoadDelay;
  double videoLoadDelay = FirstLoadDelay;
};

}  // namespace Tarvel::Quickfire
