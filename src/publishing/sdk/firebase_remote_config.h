#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/native_bridge.h"
#include "engine/scene/component.h"

namespace Tarvel::Quickfire {

/// The remote values, as texts by key, and the news of their arrival from the native plugin.
class FirebaseRemoteConfig : public engine::Component {
 public:
  static inline engine::Event<> FirebaseRemoteConfigInitializedSuccessfulEvent;
  /// Never raised: a failed start counts as a failed fetch.
  static inline engine::Event<> FirebaseRemoteConfigInitializedFailEvent;
  static inline engine::Event<> FirebaseRemoteConfigFetchedSuccessfulEvent;
  static inline engine::Event<> FirebaseRemoteConfigFetchedFailEvent;

  /// Starts the plugin. On a device without the usual store services nothing ever answers.
  static void Initialize();
  static void FetchFirebaseRemoteConfig();
  /// Empty for an unknown key. A failed fetch leaves the earlier values.
  static std::string GetValueForKey(std::string_view key);

  /// Initialize has been called.
  static bool FirebaseConfigInitialized() { return firebaseConfigInitialized; }
  /// Some fetch has succeeded.
  static bool FirebaseConfigReady() { return firebaseConfigReady; }
  /// Some fetch has succeeded or failed.
  static bool FirebaseConfigFetched() { return firebaseConfigFetched; }

  FirebaseRemoteConfig() { instance = this; }

  void FetchRemoteConfig();

 private:
  void OnNativeMessage(std::string_view method, const std::string& text) override;

  void GetRemoteConfigData();
  void ConfigJsonReceiver(const std::string& json);
  static void OnFirebaseRemoteConfigFetchedSuccessfulEvent();
  static void OnFirebaseRemoteConfigFetchedFailEvent();

  static inline engine::Ref<FirebaseRemoteConfig> instance;
  static inline bool firebaseConfigInitialized = false;
  static inline bool firebaseConfigReady = false;
  static inline bool firebaseConfigFetched = false;

  engine::NativeValue remoteConfigJava;
  std::map<std::string, std::string, std::less<>> remoteConfigs;
};

}  // namespace Tarvel::Quickfire
