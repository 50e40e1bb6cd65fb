#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Pushes the body on its object in every step while it is enabled.
class ConstantForce3D : public Component {
 public:
  Vec3 force;          ///< Newtons, in the world's frame.
  Vec3 relativeForce;  ///< Newtons, in the body's own frame.

 private:
  void OnPhysicsStep() override;
};

}  // namespace engine
