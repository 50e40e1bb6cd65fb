/*
 * Starts the attribution kit and waits for its answer about the install. The kit is given this
 * object's name, and its answers come back through OnNativeMessage. Success, failure and the
 * timeout all end in AnnounceConversionData, which sets the flag before it raises the event. An
 * answer that comes after the timeout is still handled, so listeners must bear a second event.
 */
#include "publishing/sdk/analytics/apps_flyer_provider.h"

#include "engine/data/json_object.h"
#include "engine/support/console.h"
#include "framework/core/core.h"
#include "publishing/sdk/analytics/firebase_binding.h"
#include "publishing/sdk/partners/apps_flyer.h"
#include "publishing/sdk/services/native_services.h"
#include "publishing/sdk/stored_keys.h"

namespace Tarvel::Quickfire {
namespace {

namespace Kit = Partners::AppsFlyer;
using engine::Console;

constexpr double ConversionTimeoutSeconds = 10;
constexpr std::string_view LoggedMessages[] = {"onAppOpenAttribution", "onAppOpenAttributionFailure",
                                               "onInviteLinkGenerated", "onInviteLinkGeneratedFailure",
                                               "onOpenStoreLinkGenerated"};

}  // namespace

void AppsFlyerProvider::Initialize(const std::string& appId, const std::string& developerKey) {
  Console::Info("START APPS FLYER INITIALIZE ");
  Kit::Initialize(developerKey, appId, Object().Name());
  // The id is empty until the plugin has answered FirebaseManager; tracking then starts without a
  // customer id.
  if (const std::string& id = FirebaseBinding::GetAppInstanceId(); !id.empty()) Kit::SetCustomerUserId(id);
  Kit::StartTracking();
  Kit::StartAdRevenueReporting("MoPub");
  StartRoutine(GetConversionTimeout());
  SetupUninstall();
  Console::Info("END APPS FLYER INITIALIZE ");
}

void AppsFlyerProvider::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                              const std::map<std::string, std::string>& parameters) {
  Kit::AttributeAndOpenStore(appId, campaign, parameters, Object().Name());
}

void AppsFlyerProvider::OnNativeMessage(std::string_view method, const std::string& text) {
  if (method == "onConversionDataSuccess") {
    onConversionDataSuccess(text);
  } else if (method == "onConversionDataFail") {
    onConversionDataFail();
  } else if (std::ranges::count(LoggedMessages, method) > 0) {
    Console::Info(std::string(method) + ": " + text);
  }
}

void AppsFlyerProvider::SetupUninstall() {
  auto* messaging = Halvory::Core::GetService<Halvory::Native::IFirebaseMessagingService>();
  if (!messaging) return;
  if (const auto& token = messaging->PushToken()) {
    SetUninstallToken(*token);
  } else {
    // The token may not have arrived yet, so the kit gets it when the messaging service announces
    // it.
    messaging->TokenReceived.Add(this, &AppsFlyerProvider::SetUninstallToken);
  }
}

void AppsFlyerProvider::SetUninstallToken(const std::string& token) { Kit::SetUninstallToken(token); }

engine::Routine AppsFlyerProvider::GetConversionTimeout() {
  co_await engine::RealSeconds{ConversionTimeoutSeconds};
  // An answer within the ten seconds has set the flag, which keeps "unknown" from overwriting a
  // real source.
  if (!hasConversionData) onConversionDataFail();
}

void AppsFlyerProvider::onConversionDataSuccess(const std::string& text) {
  // Text that does not parse becomes an empty object: no property changes, but the data is still
  // announced, so nobody waits in vain.
  const engine::JsonObject data = engine::JsonObject::Parse(text).value_or(engine::JsonObject());
  if (const auto status = data.Text("af_status")) {
    // "Non-organic" with the media source "abc" gives "abc"; without a media source, or with
    // another status, it is "organic".
    const std::string source = *status == "Non-organic" ? data.Text("media_source").value_or("organic") : "organic";
    FirebaseBinding::SetProperty("ad_network", source);
    engine::Settings::SetString(StoredKeys::AdSource, source);
  }
  if (const auto campaign = data.Text("campaign")) FirebaseBinding::SetProperty("campaign", *campaign);
  AnnounceConversionData();
}

void AppsFlyerProvider::onConversionDataFail() {
  // Only the user property changes here; a source stored by an earlier answer stays in the
  // settings.
  FirebaseBinding::SetProperty("ad_network", "unknown");
  AnnounceConversionData();
}

void AppsFlyerProvider::AnnounceConversionData() {
  hasConversionData = true;
  ReceivedConversionData.Raise();
}

}  // namespace Tarvel::Quickfire
