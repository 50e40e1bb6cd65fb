#pragma once

#include <string>
#include <string_view>

#include "game/progression/fwd.h"

namespace game {

// Each of these skips a label that the scene left out.

void ShowText(engine::ui::Text* label, std::string text);
/// Plain digits.
void ShowNumber(engine::ui::Text* label, int number);
/// A localized label takes the number as its first parameter; any other text shows it after the prefix.
void ShowParameter(engine::ui::Text* label, int number, std::string_view plainPrefix = {});

/// With the current culture's thousands separators and no decimals.
std::string Grouped(double number);

}  // namespace game
