/*
 * Pins two bodies together with a Box2D revolute joint, whose definition by default keeps the
 * joined bodies from colliding.
 */
#include "engine/physics2d/hinge_2d.h"

#include "engine/physics2d/box2d_shapes.h"

namespace engine {

b2Joint* Hinge2D::Create(b2World& world, b2Body& own, b2Body& connected, Vec2 ownAnchor, Vec2 connectedAnchor) {
  b2RevoluteJointDef hinge;
  hinge.bodyA = &own;
  hinge.bodyB = &connected;
  hinge.localAnchorA = ToBox2D(ownAnchor);
  hinge.localAnchorB = ToBox2D(connectedAnchor);
  return world.CreateJoint(&hinge);
}

}  // namespace engine
