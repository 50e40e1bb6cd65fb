/*
 * Turns the SDK's parameters into a MoPub configuration: a log level, the ad unit and the list of
 * mediated networks. GetConfiguration offers each adapter in turn to AddProviderIfPossible, which
 * appends it only if its parameters are filled in.
 */
#include "publishing/sdk/ads/mo_pub_configurator.h"

#include "engine/support/console.h"
#include "publishing/sdk/qfsdk.h"

namespace Tarvel::Quickfire {
namespace {

namespace MoPub = Partners::MoPub;
using engine::Console;

/// The adapter's configuration keys, each with the SDK parameter that fills it.
using Keys = std::initializer_list<std::pair<const char*, const char*>>;

// The network is built in a local and appended last, so an empty parameter drops it whole:
// AdColony with an app id but no zone ids is not added. Keys only refers to the braced list at the
// call, so it must not be kept after the return.
void AddProviderIfPossible(MoPub::SdkConfiguration& configuration, const std::string& adapter, Keys keys) {
  MoPub::MediatedNetwork network{"com.mopub.mobileads." + adapter, {}};
  for (const auto& [key, parameter] : keys) {
    const std::string value = QFSDK::GetParameter(parameter);
    if (value.empty()) return;
    network.configuration[key] = value;
  }
  Console::Info("MoPubConfiguration :: AddProividerIfPossible :: " + network.adapterConfigurationClass);
  configuration.mediatedNetworks.push_back(std::move(network));
}

MoPub::LogLevel ReadLogLevel() {
  const std::string level = QFSDK::GetParameter("MP_LOG_LEVEL");
  // The match is exact: "Info" and "Debug" are recognised, and other text, "info" included, gives
  // None.
  return level == "Info" ? MoPub::LogLevel::Info : level == "Debug" ? MoPub::LogLevel::Debug : MoPub::LogLevel::None;
}

}  // namespace

MoPub::SdkConfiguration MoPubConfigurator::GetConfiguration(const std::string& adUnitId) {
  MoPub::SdkConfiguration configuration{adUnitId, ReadLogLevel(), {}};
  const auto add = [&](const char* adapter, Keys keys) { AddProviderIfPossible(configuration, adapter, keys); };

  // The first name in each pair is spelled as its adapter expects, hence appId, app_id and
  // applicationKey side by side.
  add("FyberAdapterConfiguration", {{"KEY_FYBER_APP_ID", "Fyber_AppId"}});
  add("AdColonyAdapterConfiguration", {{"appId", "AdColony_appId"}, {"allZoneIds", "adColony_allZoneIds"}});
  Console::Info("MoPubConfiguration :: AddAppLovinIfPossible");
  add("AppLovinAdapterConfiguration", {{"sdk_key", "AppLovin_id"}});
  add("ChartboostAdapterConfiguration", {{"appId", "ChartBoost_id"}, {"appSignature", "ChartBoost_signature"}});
  add("PangleAdapterConfiguration", {{"app_id", "Pangle_id"}});
  add("TapjoyAdapterConfiguration", {{"sdkKey", "Tapjoy_sdk_key"}});
  add("VungleAdapterConfiguration", {{"appId", "Vungle_id"}});
  add("IronSourceAdapterConfiguration", {{"applicationKey", "IronSource_id"}});
  return configuration;
}

}  // namespace Tarvel::Quickfire
