#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Halvory::CrossPromo {
class IAd;
}

namespace Tarvel::Quickfire {

class IAdsProvider;

/// Owns the banner slot for the whole process. It gives every so many turns to a banner for one of the publisher's own
/// games and the rest to the ad network, starts the next turn on a timer, and steps aside for full-screen ads.
class BannerMechanism : public engine::Component {
 public:
  static constexpr float DefaultRefreshTime = 20;  ///< Real seconds.

  static BannerMechanism* Instance() { return instance; }

  /// A promoted banner has appeared.
  engine::Event<> BannerShown;
  /// The same event under its older name.
  engine::Event<>& BannerShowedEvent() { return BannerShown; }

  IAdsProvider* AdsProvider() const { return adsProvider; }
  void SetAdsProvider(IAdsProvider* provider);

  /// Starts a turn, unless the slot is in use or a full-screen ad is playing.
  void ShowBanner();
  /// After the game's own request the banner stays away; after any other it is still wanted.
  void HideBanner(bool userAction);
  void ReloadBanners();
  void FullscreenAdShowed();
  void AfterFullscreenAd();

 private:
  void OnCreate() override;
  void OnFrame() override;

  void SetAdEvents();
  void ReadRemoteValues();
  void ShowPromotedBanner();
  void HidePromotedBanner();
  /// Keeps a network banner that arrives late from covering a promoted one.
  void CatchBanner();
  float TurnLength() const;

  static inline engine::Ref<BannerMechanism> instance;

  IAdsProvider* adsProvider = nullptr;
  std::shared_ptr<Halvory::CrossPromo::IAd> currentlyDisplayedCrossPromoBanner;
  bool bannerOnScreen = false;
  bool bannerShouldBeShowed = false;
  bool zephyOnScreen = false;
  bool interstitialOnScreen = false;
  bool timerRunning = false;
  int count = 0;              ///< Turns so far.
  int interval = 0;           ///< Turns from one promoted banner to the next; 0 for never.
  double timer = 0;           ///< The real time at which this turn began.
  float refreshTimer = 0;     ///< Seconds that a turn lasts.
  float zephyBannerTime = 0;  ///< Seconds for which the promoted banner has been seen, over all its turns.
};

}  // namespace Tarvel::Quickfire
