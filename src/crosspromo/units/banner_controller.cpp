/*
 * Connects banners with the native plugin that shows them. CreateAd files each banner under its
 * identifier, and the plugin names that identifier in its messages. BannerCommunication looks a
 * message up in a table and calls the controller, which finds the banner and tells it. A banner
 * stays in the map until its unloaded message arrives.
 */
#include "crosspromo/units/banner_controller.h"

#include "crosspromo/ads/web_view_ads.h"
#include "crosspromo/units/native_callbacks.h"
#include "framework/logging/log.h"
#include "framework/native/native_proxy_utility.h"

namespace Halvory::CrossPromo {

using Native::NativeProxyUtility;

void BannerController::Initialize() {
  // The proxy may exist already, in which case it is only pointed at this controller.
  NativeProxyUtility::GetOrAddNativeProxy<BannerCommunication>(ProxyName).controller = this;
}

void BannerController::Deinitialize() {
  // The link is cut before the removal, so a message that still reaches the proxy is logged but
  // goes no further.
  if (auto* proxy = NativeProxyUtility::GetNativeProxy<BannerCommunication>(ProxyName)) proxy->controller = nullptr;
  NativeProxyUtility::RemoveNativeProxy<BannerCommunication>(ProxyName);
}

void BannerController::OnBannerExecuted(const std::string& bannerId, bool success) {
  // Messages for an identifier that is not in the map are dropped silently.
  if (const auto banner = FindBanner(bannerId)) banner->OnExecuted(success);
}

void BannerController::OnBannerClicked(const std::string& bannerId) {
  if (const auto banner = FindBanner(bannerId)) banner->Click();
}

void BannerController::OnBannerOverriden(const std::string& bannerId) {
  Log::Warning("You've shown another banner w/o properly destroying previous banner.");
  // The banner is marked but keeps its place in the map, which only OnBannerUnloaded clears.
  if (const auto banner = FindBanner(bannerId)) banner->MarkDestroyed();
}

std::shared_ptr<IAd> BannerController::CreateAd(const WaterfallElement& element, DisplayedAdInfo info) {
  const auto banner =
      std::make_shared<Banner>(element.localHostAssetUrl, element.localContentAssetUrl, std::move(info));
  // The map shares ownership with the caller, so the banner can still be found by its identifier
  // after the caller has let go of it.
  return banners[banner->Identifier()] = banner;
}

std::shared_ptr<Banner> BannerController::FindBanner(const std::string& bannerId) const {
  const auto found = banners.find(bannerId);
  return found == banners.end() ? nullptr : found->second;
}

void BannerCommunication::OnNativeMessage(std::string_view method, const std::string& bannerId) {
  // The lambdas capture nothing, so they convert to plain function pointers and the table can be
  // constexpr. Method names must match exactly, and a message with another name is ignored without
  // a log line.
  static constexpr NativeCallback<BannerController> callbacks[] = {
      {"OnBannerShown", "[CP] Managed - OnBannerShown `{0}`",
       [](BannerController& to, const std::string& id) { to.OnBannerExecuted(id, true); }},
      {"OnBannerFailedToShow", "[CP] Managed - OnBannerFailedToShow `{0}`",
       [](BannerController& to, const std::string& id) { to.OnBannerExecuted(id, false); }},
      {"OnBannerClicked", "[CP] Managed - OnBannerClicked `{0}`",
       [](BannerController& to, const std::string& id) { to.OnBannerClicked(id); }},
      {"OnBannerOverriden", "[CP] Managed - OnBannerOverriden `{0}`",
       [](BannerController& to, const std::string& id) { to.OnBannerOverriden(id); }},
      {"OnBannerUnloaded", "[CP] Managed - OnBannerUnloaded `{0}`",
       [](BannerController& to, const std::string& id) { to.OnBannerUnloaded(id); }},
  };
  DispatchNativeCallback<BannerController>(callbacks, method, bannerId, controller.Get());
}

}  // namespace Halvory::CrossPromo
