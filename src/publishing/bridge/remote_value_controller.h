#pragma once

#include <string>

namespace Utils {

/// Typed remote values. Each is its default until the bridge is ready, and when it is empty or unreadable.
/// Nothing is cached: read again on QFPluginsBinding::InitializationEvent.
class RemoteValueController {
 public:
  static std::string GetParameter(const std::string& keyName);
  static std::string GetParameter(const std::string& keyName, const std::string& defaultValue, bool toUpper = false);
  /// Keeps a text literal from being taken for the bool default.
  static std::string GetParameter(const std::string& keyName, const char* defaultValue, bool toUpper = false) {
    return GetParameter(keyName, std::string(defaultValue), toUpper);
  }
  static int GetParameter(const std::string& keyName, int defaultValue);
  static float GetParameter(const std::string& keyName, float defaultValue);
  /// Only "True" and "False" count, in any case.
  static bool GetParameter(const std::string& keyName, bool defaultValue);
};

}  // namespace Utils
