#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace content {

/// The moving details of the 3D car on its object: flickering boost flames and a turning propeller.
class CarEffects : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> flames;
  engine::Ref<engine::Transform> propeller;  ///< Optional.

 private:
  void OnFrame() override;

  float flameSize = 0;
};

}  // namespace content
