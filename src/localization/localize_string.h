#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localization/localize_keys.h"

namespace Utils::Localizations {

/// Texts in the active language, in logical order. A key without a translation gives the key itself, so the default
/// stands in only for an empty key or an empty translation.
class LocalizeString {
 public:
  static std::string GetLocalize(std::string_view key, std::string_view defaultString = {});
  static std::string GetStringFormat(std::string_view key, std::string_view defaultString,
                                     const std::vector<std::string>& values);

  static std::string GetRandomShareTitle();
  static std::string GetRandomShareText();
};

}  // namespace Utils::Localizations
