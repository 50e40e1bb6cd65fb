/*
 * Registers the methods of the analytics, crash report, attribution and social kits. Many of them
 * write an event to one journal, through handlers made by Records; others post a message back to
 * the game, give a fixed value or do nothing. The handlers own the journal jointly, so it lives on
 * after the registering functions have returned.
 */
#include "desktop/plugins/analytics_journal.h"
#include "desktop/plugins/stand_ins.h"
#include "engine/scene/messages.h"

namespace desktop {
namespace {

using engine::Messages;
using Arguments = PluginObject::Arguments;
using Journal = std::shared_ptr<AnalyticsJournal>;

/// A method that writes one event, with its first arguments under these names.
auto Records(const Journal& journal, std::string event, std::vector<std::string> names = {}) {
  // Captures copies, since the handler outlives this call. With the names "key" and "value", a
  // call with "level" and 7 writes key as "level" and value as 7; further arguments are left out.
  return [=](Arguments arguments) {
    std::vector<NativeTable::Entry> parameters;
    for (size_t i = 0; i < names.size(); ++i) parameters.emplace_back(names[i], arguments.at(i));
    journal->Write(event, parameters);
  };
}

auto Switches(const Journal& journal) {
  // The analytics and crash groups switch the same flag, so the last call wins: setConsent with
  // false and then setCrashlyticsCollectionEnabled with true leaves it on.
  return [=](Arguments arguments) { journal->enabled = arguments.at(0).AsBool(); };
}

void AddAnalytics(DesktopBridge& bridge, const Journal& journal) {
  const auto logEvent = [journal](Arguments arguments) {
    const std::string& name = arguments.at(0).AsText();
    // A name alone makes an event without parameters. Otherwise the second argument has to be a
    // NativeTable, such as a constructed android.os.Bundle gives; the cast to a reference throws
    // std::bad_cast for an object of another class.
    if (arguments.size() == 1) return journal->Write(name);
    journal->Write(name, dynamic_cast<NativeTable&>(arguments[1].AsObject()).Entries());
  };
  bridge.Class("com.tarvel.sdk.firebase.core.Analytics")
      .On("logEvent", logEvent)
      .On("setUserProperty", Records(journal, "user_property", {"name", "value"}))
      .On("setConsent", Switches(journal))
      .On("getAppInstanceId", [] { Messages::Post("FirebaseManager", "AppInstanceIdReceived", "desktop-instance"); });
}

void AddCrashReports(DesktopBridge& bridge, const Journal& journal) {
  bridge.Class("com.tarvel.sdk.firebase.FCrashlytics")
      .On("setCustomKey", Records(journal, "crash_key", {"key", "value"}))
      .On("logMessage", Records(journal, "crash_log", {"message"}))
      .On("setUserId", Records(journal, "crash_user", {"id"}))
      .On("logException", Records(journal, "crash_exception", {"exception"}))
      .On("crashTest", Records(journal, "crash_test"))
      .On("setCrashlyticsCollectionEnabled", Switches(journal));
}

/// Every install is organic.
void AddAttribution(DesktopBridge& bridge, const Journal& journal) {
  // Shared by the two handlers below: initialize stores the receiver's name and startTracking
  // posts to it, so initialize has to come first. Until then the name is empty.
  const auto listener = std::make_shared<std::string>();
  const auto startTracking = [journal, listener] {
    journal->Write("attribution_start");
    Messages::Post(*listener, "onConversionDataSuccess", R"({"af_status": "Organic"})");
  };
  bridge.Class("com.tarvel.partners.AppsFlyer")
      .On("initialize", [listener](Arguments arguments) { *listener = arguments.at(0).AsText(); })
      .On("startTracking", startTracking)
      .On("attributeAndOpenStore", Records(journal, "attribution_store", {"listener", "app_id", "campaign"}))
      .Gives("deviceId", "desktop-device")
      .Ignores({"setCustomerId", "reportAdRevenue", "setUninstallToken"});
  bridge.SoleInstance("com.tarvel.partners.Tenjin", "forKey")
      .On("connect", Records(journal, "attribution_connect"))
      .Ignores({"optIn", "optOut"});
}

void AddSocialNetwork(DesktopBridge& bridge) {
  // On the heap because both handlers use it after this function has returned. It turns true at
  // the first initialize and is not set back.
  const auto started = std::make_shared<bool>(false);
  const auto initialize = [started](Arguments arguments) {
    *started = true;
    // The flag is set before this, so a receiver that asks isInitialized on hearing the message
    // gets true.
    Messages::Post(arguments.at(0).AsText(), "OnFbInitComplete", "");
  };
  bridge.Class("com.tarvel.partners.SocialNetwork")
      .On("initialize", initialize)
      .On("isInitialized", [started] { return *started; })
      .Ignores({"setDataProcessingOptions"});
  bridge.Class("com.facebook.ads.AdSettings").Ignores({"setDataProcessingOptions"});
}

}  // namespace

void AddReportingPlugins(DesktopBridge& bridge, const std::string& dataFolder) {
  // One journal for the groups that record, so that their events come together in one file.
  const auto journal = std::make_shared<AnalyticsJournal>(dataFolder + "/analytics.jsonl");
  AddAnalytics(bridge, journal);
  AddCrashReports(bridge, journal);
  AddAttribution(bridge, journal);
  AddSocialNetwork(bridge);
}

}  // namespace desktop
