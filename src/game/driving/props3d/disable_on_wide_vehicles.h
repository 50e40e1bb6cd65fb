#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Swaps level objects according to the selected car's width. Its own object is one of those for narrow cars.
class DisableOnWideVehicles : public engine::Component {
 public:
  void SetObject(bool wide);

  std::vector<engine::Ref<engine::SceneObject>> toDisable;  ///< Shown for narrow cars.
  std::vector<engine::Ref<engine::SceneObject>> toEnable;   ///< Shown for wide ones.

 private:
  void OnCreate() override;
};

}  // namespace game
