#pragma once

#include "crosspromo/units/waterfall_controller.h"
#include "engine/scene/component.h"

namespace Halvory::CrossPromo {

class Banner;

/// Hands out the banners, and passes the web view's news on to the one that it is about.
class BannerController : public WaterfallController {
 public:
  static constexpr const char* ProxyName = "core_CrossPromo_banners";

  explicit BannerController(CrossPromoService& service)
      : WaterfallController(service, "[CP] Finished setting waterfalls data for Banner", {.host = true}) {}

  static engine::Vec2 GetSupportedBannerSize() { return {320, 50}; }

  void Initialize() override;
  void Deinitialize() override;

  void OnBannerExecuted(const std::string& bannerId, bool success);
  void OnBannerClicked(const std::string& bannerId);
  void OnBannerOverriden(const std::string& bannerId);
  void OnBannerUnloaded(const std::string& bannerId) { banners.erase(bannerId); }

 private:
  std::shared_ptr<IAd> CreateAd(const WaterfallElement& element, DisplayedAdInfo info) override;
  std::shared_ptr<Banner> FindBanner(const std::string& bannerId) const;

  /// Every banner that has not been unloaded.
  std::map<std::string, std::shared_ptr<Banner>> banners;
};

/// Receives the banner plugin's messages.
class BannerCommunication : public engine::Component {
 public:
  engine::Ref<BannerController> controller;

 private:
  void OnNativeMessage(std::string_view method, const std::string& bannerId) override;
};

}  // namespace Halvory::CrossPromo
