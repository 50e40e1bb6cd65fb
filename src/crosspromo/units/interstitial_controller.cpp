#include "crosspromo/units/interstitial_controller.h"

#include "crosspromo/ads/web_view_ads.h"
#include "framework/logging/log.h"
#include "framework/native/native_proxy_utility.h"

namespace Halvory::CrossPromo {

using Native::NativeProxyUtility;

void InterstitialController::Initialize() {
  NativeProxyUtility::GetOrAddNativeProxy<InterstitialCommunication>(ProxyName).controller = this;
}

void InterstitialController::Deinitialize() {
  if (auto* proxy = NativeProxyUtility::GetNativeProxy<InterstitialCommunication>(ProxyName))
    proxy->controller = nullptr;
  NativeProxyUtility::RemoveNativeProxy<InterstitialCommunication>(ProxyName);
}

void InterstitialController::OnAdExecuted(const std::string& adId, bool success) {
  if (const auto ad = FindAd(adId, "an 'executed'")) ad->OnExecuted(success);
}

void InterstitialController::OnAdClicked(const std::string& adId) {
  if (const auto ad = FindAd(adId, "a 'clicked'")) ad->Click();
}

void InterstitialController::OnAdHidden(const std::string& adId) {
  if (const auto ad = FindAd(adId, "a 'hidden'")) ad->Hide();
  activeAds.erase(adId);
}

std::shared_ptr<IAd> InterstitialController::CreateAd(const WaterfallElement& element, DisplayedAdInfo info) {
  const auto ad =
      std::make_shared<Interstitial>(element.localHostAssetUrl, element.localContentAssetUrl, std::move(info));
  return activeAds[ad->Identifier()] = ad;
}

std::shared_ptr<Interstitial> InterstitialController::FindAd(const std::string& adId, const char* received) const {
  if (const auto found = activeAds.find(adId); found != activeAds.end()) return found->second;
  Log::WarningFormat("Received {0} event for interstitial which is no longer available.", received);
  return nullptr;
}

void InterstitialCommunication::OnNativeMessage(std::string_view method, const std::string& adId) {
  Log::InfoFormat("[CP] Managed - {0} `{1}`", method, adId);
  if (!controller) return;
  if (method == "OnAdShown") return controller->OnAdExecuted(adId, true);
  if (method == "OnAdFailedToShow") return controller->OnAdExecuted(adId, false);
  if (method == "OnAdClicked") return controller->OnAdClicked(adId);
  if (method == "OnAdHidden") return controller->OnAdHidden(adId);
}

}  // namespace Halvory::CrossPromo
