#pragma once

#include <string>

namespace Halvory::Localization {

/// One string that is either a translation key or a literal.
struct LocalizedEntry {
  LocalizedEntry() = default;
  explicit LocalizedEntry(std::string text, bool isValueLocalizedStringKey = true);

  /// The literal, or the key's translation in the active language. Without a service a key stands for itself.
  std::string Value() const;
  /// The key or the literal, whichever this is.
  const std::string& Source() const { return isValueLocalizedStringKey ? localizedStringKey : rawString; }
  /// Makes it a key or a literal, and leaves the other string as it was.
  void Set(std::string text, bool isKey);

  // The former names of the first two fields.
  bool& isLocaleKey() { return isValueLocalizedStringKey; }
  std::string& localeKey() { return localizedStringKey; }

  bool isValueLocalizedStringKey = true;
  std::string localizedStringKey;
  std::string rawString;
};

}  // namespace Halvory::Localization
