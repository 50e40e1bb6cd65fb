#pragma once

#include "game/flow/scene_singleton.h"

namespace engine::ui {
class Image;
}

namespace game {

/// Shows how much of the 3D car's boost is left.
class BoostBar : public Utils::SceneSingleton<BoostBar> {
 public:
  /// 0 is empty and 1 full.
  void BarFillAmount(float amount);

  engine::Ref<engine::ui::Image> barImage;
};

}  // namespace game
