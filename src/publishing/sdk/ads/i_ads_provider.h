#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace Tarvel::Quickfire {

/// The one source of ads in a process. In the video events `real` is false when an interstitial stands in for the
/// video.
class IAdsProvider {
 public:
  using Placement = const std::string&;

  virtual ~IAdsProvider() = default;

  /// An interstitial that was to be shown failed.
  engine::Event<> AdFailEvent;
  /// An interstitial was dismissed.
  engine::Event<> EndOfAdEvent;
  engine::Event<> InterstitialCachedSuccessfulEvent;
  engine::Event<> InterstitialCachedFailEvent;
  engine::Event<Placement> InterstitialDisplayEvent;
  engine::Event<> InterstitialClickedEvent;
  /// An interstitial is about to be loaded.
  engine::Event<> GetInterstitialRequestEvent;

  engine::Event<> VideoCachedSuccessfulEvent;
  engine::Event<> VideoCachedFailEvent;
  engine::Event<Placement, bool /*real*/> VideoDisplayEvent;
  engine::Event<bool /*real*/> VideoSuccessEvent;
  engine::Event<Placement, bool /*real*/> VideoFailEvent;
  engine::Event<bool /*real*/> VideoCaneceledEvent;
  engine::Event<bool /*real*/> VideoClickEvent;
  /// A video is about to be shown.
  engine::Event<> GetVideoRequestEvent;

  engine::Event<> BannerShowEvent;
  engine::Event<> BannerHideEvent;
  engine::Event<> BannerIsNotShownEvent;
  engine::Event<const std::string& /*network*/> ClickOnBannerEvent;

  virtual void Initialize(const std::vector<std::string>& ids, bool autoInterstitialCaching) = 0;
  /// For personalised ads; takes effect at Initialize.
  virtual void SetConsent(bool hasConsent) = 0;
  virtual void StartCachingInterstitial() = 0;
  virtual bool IsInterstitialReady(Placement placement) = 0;
  virtual void ShowAdWithLocation(Placement placement) = 0;
  virtual bool IsVideoAvailable(Placement placement) = 0;
  /// A video is on screen.
  virtual bool IsVideoShowed() = 0;
  virtual void ShowVideo(Placement placement) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

 protected:
  /// Ends the placement of an interstitial that stands in for a video.
  static constexpr const char* SubstituteSuffix = "_interstitial";
};

}  // namespace Tarvel::Quickfire
