/*
 * Writes a number, formatted for the current culture, either as parameter 0 of a `Label` or
 * directly into a plain text.
 */
#include "localization/set_text_parameter.h"

#include "engine/text/culture.h"
#include "localization/label.h"

namespace Utils::Localizations {

void SetTextParameter::SetValueTxt(engine::ui::Text& text, int value, std::string_view defaultPrefix,
                                   std::string_view defaultSuffix) {
  const std::string number = engine::Culture::Current().FormatInteger(value);
  if (auto* label = dynamic_cast<Halvory::UI::Label*>(&text)) {
    label->SetUseNonLocalizedTextInput(false);
    label->SetParameter(0, number);
  } else {
    // With the prefix "x" and the suffix " m", the value 5 gives "x5 m".
    text.SetString(std::string(defaultPrefix).append(number).append(defaultSuffix));
  }
}

void SetTextParameter::ClearValueTxt(engine::ui::Text& text) { text.SetString(""); }

}  // namespace Utils::Localizations
