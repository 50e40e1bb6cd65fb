/*
 * Passes each function's arguments to a static method of one Java class and keeps no state of its
 * own. The listener is a name given as text, under which the caller expects the kit's answers.
 */
#include "publishing/sdk/partners/apps_flyer.h"

#include "engine/data/json_object.h"
#include "engine/platform/native_bridge.h"

namespace Tarvel::Partners::AppsFlyer {
namespace {

engine::NativeValue Kit() { return engine::Native::Class("com.tarvel.partners.AppsFlyer"); }

}  // namespace

void Initialize(const std::string& developerKey, const std::string& appId, const std::string& listener) {
  // The Java side takes the listener first, unlike the parameters here.
  Kit().Call("initialize", {listener, developerKey, appId});
}
void SetCustomerUserId(const std::string& id) { Kit().Call("setCustomerId", {id}); }
void StartTracking() { Kit().Call("startTracking"); }
void StartAdRevenueReporting(const std::string& mediation) { Kit().Call("reportAdRevenue", {mediation}); }
void SetUninstallToken(const std::string& token) { Kit().Call("setUninstallToken", {token}); }

void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                           const std::map<std::string, std::string>& parameters, const std::string& listener) {
  // The parameters cross as a single JSON text: a map from "a" to "1" becomes an object with the
  // member "a".
  engine::JsonObject table;
  for (const auto& [key, value] : parameters) table.Set(key, value);
  Kit().Call("attributeAndOpenStore", {listener, appId, campaign, table.ToString()});
}

std::string DeviceId() { return Kit().Call("deviceId").ToText(); }

}  // namespace Tarvel::Partners::AppsFlyer
