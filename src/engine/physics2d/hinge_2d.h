#pragma once

#include "engine/physics2d/joint_2d.h"

namespace engine {

/// A pin through two bodies, about which they turn freely.
class Hinge2D : public Joint2D {
 public:
  Hinge2D(Body2D& connectedBody, Vec2 anchor) : Joint2D(connectedBody, anchor) {}

 private:
  b2Joint* Create(b2World& world, b2Body& own, b2Body& connected, Vec2 ownAnchor, Vec2 connectedAnchor) override;
};

}  // namespace engine
