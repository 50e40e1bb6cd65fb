#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Pushes the body on its object in every physics step while it is enabled.
class SteadyForce2D : public Component {
 public:
  Vec2 force;          ///< Newtons along the world's axes.
  Vec2 relativeForce;  ///< Newtons along the body's own.

 private:
  void OnPhysicsStep() override;
};

}  // namespace engine
