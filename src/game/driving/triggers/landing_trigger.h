#pragma once

#include "engine/scene/component.h"

namespace game {

/// Marks a landing place in a level.
class LandingTrigger : public engine::Component {
 public:
  engine::Vec3 landingRotation;  ///< Euler angles of the ground there.
};

}  // namespace game
