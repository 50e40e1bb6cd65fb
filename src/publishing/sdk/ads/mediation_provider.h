#pragma once

#include "engine/scene/component.h"
#include "publishing/sdk/ads/i_ads_provider.h"
#include "publishing/sdk/partners/mediation_callback.h"

namespace Tarvel::Quickfire {

class AdImpressionTracker;

/// What the providers over a mediation kit share: the states of the interstitial, the video and the banner. A subclass
/// supplies the kit's calls and its way of loading.
class MediationProvider : public engine::Component, public IAdsProvider {
 public:
  void SetConsent(bool hasConsent) final { consent = hasConsent; }
  void StartCachingInterstitial() final;
  /// Starts a load when there is none.
  bool IsInterstitialReady(Placement placement) final;
  void ShowAdWithLocation(Placement placement) final;
  bool IsVideoShowed() final { return isVideoShowed; }
  void ShowVideo(Placement placement) final;
  void ShowBanner() final;
  void HideBanner() final;

 protected:
  using Callback = Partners::MediationCallback;

  explicit MediationProvider(const char* adMediationName) : adMediationName(adMediationName) {}

  /// Every operation is inert until this holds.
  virtual bool IsKitRunning() const = 0;
  virtual bool KitHasInterstitial(Placement placement) const = 0;
  virtual void KitLoadInterstitial() = 0;
  virtual void KitShowInterstitial(Placement placement) = 0;
  virtual void KitShowVideo(Placement placement) = 0;
  virtual void KitLoadBanner() = 0;
  virtual void KitShowBanner(bool visible) = 0;
  virtual void KitDestroyBanner() = 0;

  /// Whether an interstitial may stand in for a video that cannot be shown.
  virtual bool SubstitutesInterstitial() const = 0;
  /// A subclass takes what is special to its kit and passes the rest on.
  virtual void OnCallback(Callback callback, const std::string& text);
  virtual void OnImpression(const Partners::Impression& impression) = 0;
  virtual void OnInterstitialLoadFailed();

  virtual void OnGetVideoRequestEvent() { GetVideoRequestEvent.Raise(); }
  virtual void OnVideoCachedSuccessfulEvent() { VideoCachedSuccessfulEvent.Raise(); }
  virtual void OnVideoCachedFailEvent() { VideoCachedFailEvent.Raise(); }
  virtual void OnVideoClickEvent(bool real) { VideoClickEvent.Raise(real); }
  virtual void OnVideoDisplayEvent(bool real) { VideoDisplayEvent.Raise(lastRewardedPlacement, real); }

  /// The remote switch behind SubstitutesInterstitial.
  static bool ReadSubstituteSwitch();
  void CreateImpressionTracker();
  void UploadImpression(const Partners::Impression& impression);
  static void LogImpression(const char* platform, const std::string& currency, const Partners::Impression& impression);
  void LoadInterstitial();
  /// Reports success or cancel a second from now, because the reward may arrive after the close.
  void StartOutcomeWait();
  void AtEndOfFrame(std::function<void()> step);

  bool consent = false;

 private:
  void OnNativeMessage(std::string_view method, const std::string& text) final;

  void OnInterstitialClosed();
  void OnInterstitialFailed();
  engine::Routine AwaitOutcome();
  void FailVideo();
  void LoadBanner();
  void OnBannerLoaded();
  void OnBannerLoadFailed();
  void hideBanner();

  const char* adMediationName;
  engine::Ref<AdImpressionTracker> impressionTracker;

  bool isAdShow = false;
  bool whileCachingInterstitial = false;
  bool useInterstitialAsVideo = false;
  std::string lastInterstitialPlacement;

  bool isVideoShowed = false;
  bool wasRewarded = false;
  std::string lastRewardedPlacement;

  bool bannerShowed = false;  ///< The banner is wanted on screen.
  bool isBannerCaching = false;
  bool isBannerCached = false;
};

}  // namespace Tarvel::Quickfire
