/*
 * Keeps the remote values in a map that the native plugin's messages fill. Initialize gets the
 * plugin object, a fetch asks it for news, and OnNativeMessage sorts the answers into success and
 * failure. The values arrive in one of two ways, as a list read from the plugin or as one JSON
 * text, and both end in the same success event. State flags and events are static, while the
 * values belong to the latest instance created.
 */
#include "publishing/sdk/firebase_remote_config.h"

#include "engine/data/json_object.h"
#include "engine/support/console.h"
#include "publishing/sdk/android/android_utils.h"

namespace Tarvel::Quickfire {
namespace {

constexpr const char* PluginClass = "com.tarvel.sdk.firebaseremoteconfig.NativeFirebaseRemoteConfig";
constexpr int MinimumFetchIntervalSeconds = 3600;

}  // namespace

void FirebaseRemoteConfig::Initialize() {
  // Set before the early return, so it is true even where no plugin was started.
  firebaseConfigInitialized = true;
  if (!instance || AndroidUtils::IsHmsOnly()) return;
  instance->remoteConfigJava = engine::Native::Class(PluginClass).Call("getInstance");
  instance->remoteConfigJava.Call("initialize", {MinimumFetchIntervalSeconds});
}

void FirebaseRemoteConfig::FetchFirebaseRemoteConfig() {
  if (instance) instance->FetchRemoteConfig();
}

void FirebaseRemoteConfig::FetchRemoteConfig() {
  // Without a successful Initialize there is no plugin object; the call then does nothing and no
  // event follows.
  if (!remoteConfigJava.IsNone()) remoteConfigJava.Call("fetch");
}

std::string FirebaseRemoteConfig::GetValueForKey(std::string_view key) {
  if (!instance) return {};
  const auto found = instance->remoteConfigs.find(key);
  return found == instance->remoteConfigs.end() ? std::string() : found->second;
}

void FirebaseRemoteConfig::OnNativeMessage(std::string_view method, const std::string& text) {
  if (method == "ConfigInitialized" || method == "OnInitializeSucceeded") {
    FirebaseRemoteConfigInitializedSuccessfulEvent.Raise();
  } else if (method == "ConfigLoadFailed" || method == "OnInitializeFailed" || method == "OnFetchFailed") {
    OnFirebaseRemoteConfigFetchedFailEvent();
  } else if (method == "OnFetchSucceeded") {
    // This message only says that the values are there, and they must be read from the plugin;
    // "ConfigJsonReceiver" brings them in its text.
    GetRemoteConfigData();
  } else if (method == "ConfigJsonReceiver") {
    ConfigJsonReceiver(text);
  }
}

void FirebaseRemoteConfig::GetRemoteConfigData() {
  if (remoteConfigJava.IsNone()) return;
  const engine::NativeValue entries = remoteConfigJava.Call("getRemoteConfigs");
  const int size = entries.Call("size").AsInt();
  // The new list replaces the old one, so a key that is gone remotely does not linger.
  remoteConfigs.clear();
  for (int index = 0; index < size; ++index) {
    const engine::NativeValue entry = entries.Call("get", {index});
    remoteConfigs[entry.Field("key").ToText()] = entry.Field("value").ToText();
  }
  OnFirebaseRemoteConfigFetchedSuccessfulEvent();
}

void FirebaseRemoteConfig::ConfigJsonReceiver(const std::string& json) {
  // An empty text still counts as a success, but keeps the values already held.
  if (!json.empty()) {
    const auto table = engine::JsonObject::Parse(json);
    if (!table) {
      // Like any failed fetch, it leaves the values of the last good one.
      engine::Console::Warning("The remote configuration is not a JSON object.");
      return OnFirebaseRemoteConfigFetchedFailEvent();
    }
    remoteConfigs.clear();
    for (const auto& member : table->Members()) remoteConfigs[member.name] = table->Text(member.name).value_or("");
  }
  OnFirebaseRemoteConfigFetchedSuccessfulEvent();
}

void FirebaseRemoteConfig::OnFirebaseRemoteConfigFetchedSuccessfulEvent() {
  // The flags are set before the event, so that listeners who ask for them see the new state.
  firebaseConfigReady = firebaseConfigFetched = true;
  FirebaseRemoteConfigFetchedSuccessfulEvent.Raise();
}

void FirebaseRemoteConfig::OnFirebaseRemoteConfigFetchedFailEvent() {
  // The ready flag is left alone: false if no fetch has succeeded yet, still true after an earlier
  // good one.
  firebaseConfigFetched = true;
  FirebaseRemoteConfigFetchedFailEvent.Raise();
}

}  // namespace Tarvel::Quickfire
