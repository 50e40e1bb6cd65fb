/*
 * Hands each call to a Java class by method name. Events, properties and consent pass through
 * Report, which drops them on an HMS-only device. The request for the instance id goes straight to
 * the plugin, and the id is read later from FirebaseManager.
 */
#include "publishing/sdk/analytics/firebase_binding.h"

#include "engine/platform/settings.h"
#include "publishing/sdk/analytics/firebase_manager.h"

namespace Tarvel::Quickfire {
namespace {

engine::NativeValue Plugin() { return engine::Native::Class("com.tarvel.sdk.firebase.core.Analytics"); }

void Report(const char* method, const engine::NativeArguments& arguments) {
  if (!AndroidUtils::IsHmsOnly()) Plugin().Call(method, arguments);
}

}  // namespace

void FirebaseBinding::LogEvent(const std::string& name) { Report("logEvent", {name}); }

void FirebaseBinding::LogEvent(const std::string& name, const Parameters& parameters) {
  Report("logEvent", {name, AndroidUtils::CreateAndroidBundleFromDictionary(parameters)});
}

void FirebaseBinding::LogEventOnce(const std::string& name) {
  // The name is part of the key, so each event has its own mark: "no_tablet" is kept under
  // "event_no_tablet_tracked". The mark is set even where Report then drops the event.
  const std::string key = "event_" + name + "_tracked";
  if (engine::Settings::GetBool(key)) return;
  engine::Settings::SetBool(key, true);
  LogEvent(name);
}

void FirebaseBinding::SetProperty(const std::string& name, const std::string& value) {
  Report("setUserProperty", {name, value});
}

void FirebaseBinding::SetConsent(bool consent) { Report("setConsent", {consent}); }

void FirebaseBinding::RequestAppInstanceId() { Plugin().Call("getAppInstanceId"); }

const std::string& FirebaseBinding::GetAppInstanceId() { return FirebaseManager::AppInstanceId(); }

}  // namespace Tarvel::Quickfire
