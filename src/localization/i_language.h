#pragma once

#include <string>

#include "engine/text/culture.h"

namespace Halvory::Localization {

/// One of the configured languages. It lives as long as the localization service.
class ILanguage {
 public:
  virtual ~ILanguage() = default;

  /// The identifier: "English", "ChineseSimplified".
  virtual const std::string& Name() const = 0;
  /// The language's name in the language itself.
  virtual const std::string& TranslatedName() const = 0;
  virtual bool RightToLeft() const = 0;
  virtual engine::Culture CultureInfo() const = 0;
};

}  // namespace Halvory::Localization
