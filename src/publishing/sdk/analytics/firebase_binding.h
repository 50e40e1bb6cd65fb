#pragma once

#include <string>

#include "publishing/sdk/android/android_utils.h"

namespace Tarvel::Quickfire {

/// The way of every event and user property to the native analytics plugin. A device without the usual store services
/// reports nothing.
class FirebaseBinding {
 public:
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const Parameters& parameters);
  /// Once in an install.
  static void LogEventOnce(const std::string& name);
  static void SetProperty(const std::string& name, const std::string& value);
  static void SetConsent(bool consent);

  /// The answer goes to FirebaseManager.
  static void RequestAppInstanceId();
  static const std::string& GetAppInstanceId();

  // On this platform the remote configuration has its own plugin, and push registration needs no call.
  static void InitializeConfig(int /*fetchInterval*/) {}
  static void FetchConfig() {}
  static void ManualRegisterNotification() {}
};

}  // namespace Tarvel::Quickfire
