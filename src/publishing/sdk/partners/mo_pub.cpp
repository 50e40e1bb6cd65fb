/*
 * Passes mediation calls on by method name to one Java class that wraps the MoPub kit, with nearly
 * every ad call naming its ad unit. InitializeSdk first hands over the mediated networks one at a
 * time and then starts the kit, whose messages go to the receiver. No state is kept here.
 */
#include "publishing/sdk/partners/mo_pub.h"

#include "engine/data/json_object.h"
#include "engine/platform/native_bridge.h"

namespace Tarvel::Partners::MoPub {
namespace {

engine::NativeValue Kit() { return engine::Native::Class("com.tarvel.partners.MoPub"); }

// Makes one call for each unit, with the format's name first. An empty list makes no call.
void LoadPlugins(const char* format, const std::vector<std::string>& units) {
  for (const std::string& unit : units) Kit().Call("loadPlugin", {format, unit});
}

}  // namespace

void LoadBannerPluginsForAdUnits(const std::vector<std::string>& units) { LoadPlugins("banner", units); }
void LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& units) { LoadPlugins("interstitial", units); }
void LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& units) { LoadPlugins("rewarded", units); }

void InitializeSdk(const SdkConfiguration& configuration, const std::string& receiver) {
  // Networks are registered before "initialize", so that the kit knows them when it starts. Each
  // one's settings travel as a JSON object in text form, which is empty when the network has none.
  for (const MediatedNetwork& network : configuration.mediatedNetworks) {
    engine::JsonObject values;
    for (const auto& [key, value] : network.configuration) values.Set(key, value);
    Kit().Call("addNetwork", {network.adapterConfigurationClass, values.ToString()});
  }
  // The log level crosses as its position in the enum: None is 0, Info 1 and Debug 2. Reordering
  // LogLevel would change what the Java side receives.
  Kit().Call("initialize", {receiver, configuration.adUnitId, static_cast<int>(configuration.logLevel)});
}

bool IsSdkInitialized() { return Kit().Call("isInitialized").AsBool(); }

void PartnerApi::GrantConsent() { Kit().Call("setConsent", {true}); }
void PartnerApi::RevokeConsent() { Kit().Call("setConsent", {false}); }

void RequestBanner(const std::string& unit) { Kit().Call("loadBanner", {unit, "bottom-centre", "320x50"}); }
void ShowBanner(const std::string& unit, bool visible) { Kit().Call(visible ? "showBanner" : "hideBanner", {unit}); }
void DestroyBanner(const std::string& unit) { Kit().Call("destroyBanner", {unit}); }

void RequestInterstitialAd(const std::string& unit) { Kit().Call("loadInterstitial", {unit}); }
bool IsInterstitialReady(const std::string& unit) { return Kit().Call("hasInterstitial", {unit}).AsBool(); }
void ShowInterstitialAd(const std::string& unit) { Kit().Call("showInterstitial", {unit}); }

void RequestRewardedVideo(const std::string& unit) { Kit().Call("loadVideo", {unit}); }
bool HasRewardedVideo(const std::string& unit) { return Kit().Call("hasVideo", {unit}).AsBool(); }
void ShowRewardedVideo(const std::string& unit) { Kit().Call("showVideo", {unit}); }

}  // namespace Tarvel::Partners::MoPub
