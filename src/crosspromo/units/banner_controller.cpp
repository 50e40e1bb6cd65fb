#include "crosspromo/units/banner_controller.h"

#include "crosspromo/ads/web_view_ads.h"
#include "framework/logging/log.h"
#include "framework/native/native_proxy_utility.h"

namespace Halvory::CrossPromo {

using Native::NativeProxyUtility;

void BannerController::Initialize() {
  NativeProxyUtility::GetOrAddNativeProxy<BannerCommunication>(ProxyName).controller = this;
}

void BannerController::Deinitialize() {
  if (auto* proxy = NativeProxyUtility::GetNativeProxy<BannerCommunication>(ProxyName)) proxy->controller = nullptr;
  NativeProxyUtility::RemoveNativeProxy<BannerCommunication>(ProxyName);
}

void BannerController::OnBannerExecuted(const std::string& bannerId, bool success) {
  if (const auto banner = FindBanner(bannerId)) banner->OnExecuted(success);
}

void BannerController::OnBannerClicked(const std::string& bannerId) {
  if (const auto banner = FindBanner(bannerId)) banner->Click();
}

void BannerController::OnBannerOverriden(const std::string& bannerId) {
  Log::Warning("You've shown another banner w/o properly destroying previous banner.");
  if (const auto banner = FindBanner(bannerId)) banner->MarkDestroyed();
}

std::shared_ptr<IAd> BannerController::CreateAd(const WaterfallElement& element, DisplayedAdInfo info) {
  const auto banner =
      std::make_shared<Banner>(element.localHostAssetUrl, element.localContentAssetUrl, std::move(info));
  return banners[banner->Identifier()] = banner;
}

std::shared_ptr<Banner> BannerController::FindBanner(const std::string& bannerId) const {
  const auto found = banners.find(bannerId);
  return found == banners.end() ? nullptr : found->second;
}

void BannerCommunication::OnNativeMessage(std::string_view method, const std::string& bannerId) {
  Log::InfoFormat("[CP] Managed - {0} `{1}`", method, bannerId);
  if (!controller) return;
  if (method == "OnBannerShown") return controller->OnBannerExecuted(bannerId, true);
  if (method == "OnBannerFailedToShow") return controller->OnBannerExecuted(bannerId, false);
  if (method == "OnBannerClicked") return controller->OnBannerClicked(bannerId);
  if (method == "OnBannerOverriden") return controller->OnBannerOverriden(bannerId);
  if (method == "OnBannerUnloaded") return controller->OnBannerUnloaded(bannerId);
}

}  // namespace Halvory::CrossPromo
