/*
 * Adds a world force, plus one turned by the body's rotation, each step.
 */
#include "engine/physics3d/constant_force_3d.h"

#include "engine/physics3d/rigidbody_3d.h"

namespace engine {

void ConstantForce3D::OnPhysicsStep() {
  if (auto* body = Get<Rigidbody3D>()) body->AddForce(force + body->Rotation() * relativeForce);
}

}  // namespace engine
