#pragma once

#include "publishing/sdk/ads/mediation_provider.h"

namespace Tarvel::Quickfire {

/// Ads through the ironSource kit, which loads videos by itself and may cap a placement. Failed loads are not retried.
class IronSourceProvider : public MediationProvider {
 public:
  static constexpr const char* AdMediationName = "IronSource";

  IronSourceProvider() : MediationProvider(AdMediationName) {}

  /// The one id is the application key.
  void Initialize(const std::vector<std::string>& ids, bool autoInterstitialCaching) override;
  /// True too when an interstitial could stand in.
  bool IsVideoAvailable(Placement placement) override;

 private:
  void OnApplicationPause(bool paused) override;

  bool IsKitRunning() const override { return true; }
  bool KitHasInterstitial(Placement placement) const override;
  void KitLoadInterstitial() override;
  void KitShowInterstitial(Placement placement) override;
  void KitShowVideo(Placement placement) override;
  void KitLoadBanner() override;
  void KitShowBanner(bool visible) override;
  void KitDestroyBanner() override;

  bool SubstitutesInterstitial() const override { return showInterstitialOnVideoFail; }
  void OnCallback(Callback callback, const std::string& text) override;
  void OnImpression(const Partners::Impression& impression) override;

  void ReadRemoteSwitch() { showInterstitialOnVideoFail = ReadSubstituteSwitch(); }

  bool showInterstitialOnVideoFail = false;
};

}  // namespace Tarvel::Quickfire
