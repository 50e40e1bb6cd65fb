/*
 * Forwards crash-report calls to a Java class, which Plugin() looks up anew for each call. The
 * start and stop hooks of the base aren't overridden, so Initialize and Deinitialize only log,
 * change the started flag and raise events here.
 */
#pragma once

#include "framework/utility/errors.h"
#include "publishing/sdk/services/plugin_service.h"

namespace TRSDK::FirebaseCrashlytics::Android {

/// Passes everything straight to the crash-report plugin, on every device.
class AndroidFirebaseCrashlyticsService : public PluginService, public Halvory::Native::IFirebaseCrashlyticsService {
 public:
  static constexpr const char* FirebaseCrashlyticsJavaClass = "com.tarvel.sdk.firebase.FCrashlytics";

  AndroidFirebaseCrashlyticsService()
      : PluginService("AndroidFirebaseCrashlyticsService", FirebaseCrashlyticsJavaClass) {}

  void SetCustomKey(const std::string& key, const KeyValue& value) override {
    // Visiting unwraps the variant, so the plugin receives the held type: true goes over as a bool
    // and 3 as an int, not as text.
    std::visit([&](const auto& held) { Plugin().Call("setCustomKey", {key, held}); }, value);
  }
  void LogMessage(const std::string& message) override { Plugin().Call("logMessage", {message}); }
  void SetUserId(const std::string& identifier) override { Plugin().Call("setUserId", {identifier}); }
  void LogException(const std::exception& exception) override {
    // The exception object itself doesn't cross to Java, only its description.
    Plugin().Call("logException", {Halvory::DescribeError(exception)});
  }
  void SetCrashlyticsCollectionEnabled(bool enabled) override {
    Plugin().Call("setCrashlyticsCollectionEnabled", {enabled});
  }
  void CrashlyticsCrash() override { Plugin().Call("crashTest"); }
};

}  // namespace TRSDK::FirebaseCrashlytics::Android
