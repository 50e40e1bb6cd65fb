#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class WheelCollider;

/// Tunes the springs and dampers of all wheels below it to the mass that each carries, every frame.
class Suspension : public Component {
 public:
  float naturalFrequency = 10;  ///< Radians a second.
  float dampingRatio = 0.8f;    ///< 1 is the least that does not swing.

 private:
  void OnStart() override;
  void OnFrame() override;

  std::vector<Ref<WheelCollider>> wheels;
};

}  // namespace engine
