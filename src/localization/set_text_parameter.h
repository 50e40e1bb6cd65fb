#pragma once

#include <string_view>

namespace engine::ui {
class Text;
}

namespace Utils::Localizations {

/// Puts a number into a text widget, whether or not it is a localized `Label`.
class SetTextParameter {
 public:
  /// A label shows its translation with the number for "{0}"; any other text shows prefix, number and suffix.
  static void SetValueTxt(engine::ui::Text& text, int value, std::string_view defaultPrefix = {},
                          std::string_view defaultSuffix = {});
  static void ClearValueTxt(engine::ui::Text& text);
};

}  // namespace Utils::Localizations
