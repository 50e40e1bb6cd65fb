/*
 * Maps a stat's share onto the visible range of its bars and tints graphics by lock state.
 */
#include "game/progression/cars/car_value_bar.h"

#include "engine/text/culture.h"
#include "engine/ui/image.h"
#include "game/progression/labels.h"

using namespace engine;

namespace game {

void ColorState::SetColor(bool unlocked) const {
  for (const auto& image : images) image->color = unlocked ? normalColor : lockedColor;
}

void CarValueBar::RefreshBar(float percent) {
  // With a range of 0.2 to 1, a percent of 0.5 gives a fill of 0.6, and the texts read 60%, not
  // 50%.
  const float fill = Lerp(minProgressBarValue, maxProgressBarValue, percent);
  for (const auto& bar : progressBar) bar->fillAmount = fill;
  for (const auto& text : progressText) ShowText(text, Culture::Current().FormatPercent(fill));
}

void CarValueBar::RefreshState(bool unlocked) {
  for (const ColorState& state : coloredImages) state.SetColor(unlocked);
}

}  // namespace game
