/*
 * Keeps one version record for the whole program, made on first use from the build's data, and
 * turns its text into numbers. The static getters and setters all go through Instance and cope
 * with a missing record. The numeric values are cached on their first read, so a setter called
 * later changes the strings but not those numbers.
 */
#include "game/flow/shell/version_info.h"

#include <sstream>

#include "engine/data/version.h"
#include "engine/text/culture.h"

namespace game {

using engine::Culture;

VersionInfo* VersionInfo::Instance() {
  // Runs once; a missing record is remembered as well and not looked for again.
  static std::optional<VersionInfo> record = []() -> std::optional<VersionInfo> {
    const engine::Version& built = engine::Version::Current();
    if (!built.found) return std::nullopt;
    VersionInfo info;
    info.versionString = built.text;
    // Both platforms' numbers start out equal and part only through their setters.
    info.buildNumberString = info.bundleVersionCode = built.build;
    return info;
  }();
  return record ? &*record : nullptr;
}

std::string VersionInfo::VersionString() { return Instance() ? Instance()->versionString : "0.0"; }
std::string VersionInfo::iOSNumber() { return Instance() ? Instance()->buildNumberString : "0"; }
std::string VersionInfo::AndroidNumber() { return Instance() ? Instance()->bundleVersionCode : "0"; }

std::optional<std::vector<int>> VersionInfo::Parse(const std::string& version) {
  std::vector<int> numbers;
  // The added point keeps an empty last part: "1.2." splits into "1", "2" and "", where getline
  // alone would drop the third.
  std::istringstream text(version + ".");
  for (std::string part; std::getline(text, part, '.');)
    numbers.push_back(Culture::Invariant().ParseInt(part).value_or(-1));
  // Parts that could not be read are -1 here, so one bad part rejects the whole text. "7" fails
  // for having a single number.
  if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) return std::nullopt;
  return numbers;
}

std::string VersionInfo::Normalized(std::string version) {
  std::ranges::replace(version, ',', '.');
  // "2,5" has become "2.5" by now and stays so; "3" turns into "3.0".
  return version.find('.') == version.npos ? version + ".0" : version;
}

const std::vector<int>& VersionInfo::VersionValue() {
  // A throw leaves the static unset, so the next call parses again.
  static const std::vector<int> value = [] {
    if (const auto numbers = Parse(VersionString())) return *numbers;
    throw std::invalid_argument("\"" + VersionString() + "\" is no version number");
  }();
  return value;
}

int VersionInfo::BuildVersionValue() {
  static const int value = Culture::Invariant().ParseInt(BuildVersionString()).value_or(0);
  return value;
}

void VersionInfo::SetVersionString(std::string value) {
  if (Instance()) Instance()->versionString = value.empty() ? "0.0" : Normalized(std::move(value));
}

void VersionInfo::SetiOSNumber(const std::string& value) {
  if (Instance()) Instance()->buildNumberString = value.empty() ? "0" : value;
}

void VersionInfo::SetAndroidNumber(const std::string& value) {
  if (Instance()) Instance()->bundleVersionCode = value.empty() ? "0" : value;
}

bool VersionInfo::CanSaveAsset(const std::string& version, const std::string& iosNumber,
                               const std::string& androidNumber) {
  return Instance() && (version != VersionString() || iosNumber != iOSNumber() || androidNumber != AndroidNumber());
}

}  // namespace game
