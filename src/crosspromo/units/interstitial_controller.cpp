/*
 * Connects interstitials with the native plugin that shows them. CreateAd files each one under its
 * identifier, and InterstitialCommunication turns the plugin's messages into calls on the
 * controller, which looks the interstitial up by that identifier. The hidden message ends its life
 * in the map, and a later message for it only logs a warning.
 */
#include "crosspromo/units/interstitial_controller.h"

#include "crosspromo/ads/web_view_ads.h"
#include "crosspromo/units/native_callbacks.h"
#include "framework/logging/log.h"
#include "framework/native/native_proxy_utility.h"

namespace Halvory::CrossPromo {

using Native::NativeProxyUtility;

void InterstitialController::Initialize() {
  // Messages reach this controller only from here on, through the proxy of that name.
  NativeProxyUtility::GetOrAddNativeProxy<InterstitialCommunication>(ProxyName).controller = this;
}

void InterstitialController::Deinitialize() {
  // The proxy may be missing, hence the pointer check. Clearing the link first keeps a late
  // message from reaching this controller.
  if (auto* proxy = NativeProxyUtility::GetNativeProxy<InterstitialCommunication>(ProxyName))
    proxy->controller = nullptr;
  NativeProxyUtility::RemoveNativeProxy<InterstitialCommunication>(ProxyName);
}

void InterstitialController::OnAdExecuted(const std::string& adId, bool success) {
  // The local pointer shares ownership, so the interstitial outlives the call even if the map
  // drops it meanwhile.
  if (const auto ad = FindAd(adId, "Received an 'executed' event for interstitial which is no longer available."))
    ad->OnExecuted(success);
}

void InterstitialController::OnAdClicked(const std::string& adId) {
  if (const auto ad = FindAd(adId, "Received a 'clicked' event for interstitial which is no longer available."))
    ad->Click();
}

void InterstitialController::OnAdHidden(const std::string& adId) {
  if (const auto ad = FindAd(adId, "Received a 'hidden' event for interstitial which is no longer available."))
    ad->Hide();
  // The entry goes last, since FindAd must still find it for Hide. Erasing an unknown identifier
  // does nothing.
  activeAds.erase(adId);
}

std::shared_ptr<IAd> InterstitialController::CreateAd(const WaterfallElement& element, DisplayedAdInfo info) {
  const auto ad =
      std::make_shared<Interstitial>(element.localHostAssetUrl, element.localContentAssetUrl, std::move(info));
  // The stored pointer is what later messages are matched against, so the key has to be the
  // identifier that the plugin sends back.
  return activeAds[ad->Identifier()] = ad;
}

std::shared_ptr<Interstitial> InterstitialController::FindAd(const std::string& adId, const char* warning) const {
  if (const auto found = activeAds.find(adId); found != activeAds.end()) return found->second;
  Log::Warning(warning);
  return nullptr;
}

void InterstitialCommunication::OnNativeMessage(std::string_view method, const std::string& adId) {
  static constexpr NativeCallback<InterstitialController> callbacks[] = {
      {"OnAdShown", "[CP] Managed - OnAdShown `{0}`",
       [](InterstitialController& to, const std::string& id) { to.OnAdExecuted(id, true); }},
      {"OnAdFailedToShow", "[CP] Managed - OnAdFailedToShow `{0}`",
       [](InterstitialController& to, const std::string& id) { to.OnAdExecuted(id, false); }},
      {"OnAdClicked", "[CP] Managed - OnAdClicked `{0}`",
       [](InterstitialController& to, const std::string& id) { to.OnAdClicked(id); }},
      {"OnAdHidden", "[CP] Managed - OnAdHidden `{0}`",
       [](InterstitialController& to, const std::string& id) { to.OnAdHidden(id); }},
  };
  // The template argument is spelled out because a span parameter cannot be deduced from an array.
  DispatchNativeCallback<InterstitialController>(callbacks, method, adId, controller.Get());
}

}  // namespace Halvory::CrossPromo
