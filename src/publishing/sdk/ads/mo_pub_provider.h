#pragma once

#include "publishing/sdk/ads/mediation_provider.h"

namespace Tarvel::Quickfire {

/// Ads through the MoPub kit. The provider asks for every load itself, and retries a failed one ever more slowly.
class MoPubProvider : public MediationProvider {
 public:
  static constexpr const char* AdMediationName = "MoPub";

  MoPubProvider() : MediationProvider(AdMediationName) {}

  /// The ids are those of the rewarded, the interstitial and the banner unit.
  void Initialize(const std::vector<std::string>& ids, bool autoInterstitialCaching) override;
  /// Starts a load when there is none.
  bool IsVideoAvailable(Placement placement) override;

 private:
  bool IsKitRunning() const override;
  bool KitHasInterstitial(Placement) const override;
  void KitLoadInterstitial() override;
  void KitShowInterstitial(Placement) override;
  void KitShowVideo(Placement) override;
  void KitLoadBanner() override;
  void KitShowBanner(bool visible) override;
  void KitDestroyBanner() override;

  bool SubstitutesInterstitial() const override { return ReadSubstituteSwitch(); }
  void OnCallback(Callback callback, const std::string& text) override;
  void OnImpression(const Partners::Impression& impression) override;
  void OnInterstitialLoadFailed() override;

  void OnSdkInitializedEvent();
  void LoadRewarded();
  engine::Routine Retry(int* failCount, void (MoPubProvider::*load)());

  std::string rewardedId, interstitialId, bannerId;
  bool autoInterstitialCaching = false;
  bool whileVideoCaching = false;
  int videoFailCount = 0;
  int interstitialFailCoint = 0;
};

}  // namespace Tarvel::Quickfire
