/*
 * Writes texts and numbers to labels and groups digits for the current culture.
 */
#include "game/progression/labels.h"

#include "engine/text/culture.h"
#include "localization/label.h"

using namespace engine;

namespace game {

void ShowText(ui::Text* label, std::string text) {
  if (label) label->SetString(std::move(text));
}

void ShowNumber(ui::Text* label, int number) { ShowText(label, std::to_string(number)); }

void ShowParameter(ui::Text* label, int number, std::string_view plainPrefix) {
  // A null label fails this cast too and ends in ShowText, which skips it.
  if (auto* localized = dynamic_cast<Halvory::UI::Label*>(label)) {
    localized->SetParameter(0, std::to_string(number));
  } else {
    ShowText(label, std::string(plainPrefix) + std::to_string(number));
  }
}

std::string Grouped(double number) { return Culture::Current().FormatGrouped(number); }

}  // namespace game
