#pragma once

#include "crosspromo/units/waterfall_controller.h"
#include "engine/scene/component.h"

namespace Halvory::CrossPromo {

class Interstitial;

/// Hands out the interstitials, and passes the web view's news on to the one that it is about.
class InterstitialController : public WaterfallController {
 public:
  static constexpr const char* ProxyName = "core_CrossPromo_Interstitials";

  explicit InterstitialController(CrossPromoService& service)
      : WaterfallController(service, "[CP] Finished setting waterfalls data for Interstitialss", {.host = true}) {}

  void Initialize() override;
  void Deinitialize() override;

  void OnAdExecuted(const std::string& adId, bool success);
  void OnAdClicked(const std::string& adId);
  void OnAdHidden(const std::string& adId);

 private:
  std::shared_ptr<IAd> CreateAd(const WaterfallElement& element, DisplayedAdInfo info) override;
  /// Logs the warning when there is none.
  std::shared_ptr<Interstitial> FindAd(const std::string& adId, const char* warning) const;

  /// Every interstitial that has not been hidden.
  std::map<std::string, std::shared_ptr<Interstitial>> activeAds;
};

/// Receives the interstitial plugin's messages.
class InterstitialCommunication : public engine::Component {
 public:
  engine::Ref<InterstitialController> controller;

 private:
  void OnNativeMessage(std::string_view method, const std::string& adId) override;
};

}  // namespace Halvory::CrossPromo
