#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/progression/fwd.h"

namespace game {

/// Some graphics with one tint for an unlocked car and another for a locked one.
struct ColorState {
  void SetColor(bool unlocked) const;

  engine::Color normalColor;
  engine::Color lockedColor{0.75f, 0.75f, 0.75f, 1};
  std::vector<engine::Ref<engine::ui::Graphic>> images;
};

/// One stat of a car, as a bar.
class CarValueBar : public engine::Component {
 public:
  /// From 0 to 1.
  void RefreshBar(float percent);
  void RefreshState(bool unlocked);

  // The fill at 0 and at 1.
  float minProgressBarValue = 0;
  float maxProgressBarValue = 1;
  std::vector<engine::Ref<engine::ui::Image>> progressBar;
  std::vector<engine::Ref<engine::ui::Text>> progressText;  ///< These show the fill as a percentage.
  std::vector<ColorState> coloredImages;
};

}  // namespace game
