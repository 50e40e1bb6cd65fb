#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The version record that the build wrote. Without one every read gives "0.0" or "0" and the setters do nothing.
class VersionInfo {
 public:
  /// None when the record is missing.
  static VersionInfo* Instance();

  static std::string VersionString();
  static std::string iOSNumber();
  static std::string AndroidNumber();
  static std::string BuildVersionString() { return AndroidNumber(); }
  const std::string& platformVersionString() const { return bundleVersionCode; }

  /// The version's two to four numbers, read once. Throws when the text is no version.
  static const std::vector<int>& VersionValue();
  /// The build number, read once; 0 when the text is no number.
  static int BuildVersionValue();

  /// Two to four numbers between points; none for any other text.
  static std::optional<std::vector<int>> Parse(const std::string& version);
  /// Commas become points, and a lone number gets ".0".
  static std::string Normalized(std::string version);

  /// Stores it normalized.
  static void SetVersionString(std::string value);
  static void SetiOSNumber(const std::string& value);
  static void SetAndroidNumber(const std::string& value);
  /// Whether these differ from the record.
  static bool CanSaveAsset(const std::string& version, const std::string& iosNumber, const std::string& androidNumber);
  /// Only the build writes the record, so this does nothing.
  static void SaveVersionInfoAsset() {}

 private:
  std::string versionString = "0.0", buildNumberString = "0", bundleVersionCode = "0";
};

}  // namespace game
