/*
 * Adds a world force, plus one turned from the object's axes, to its body, if any.
 */
#include "engine/physics2d/steady_force_2d.h"

#include "engine/physics2d/body_2d.h"

namespace engine {

void SteadyForce2D::OnPhysicsStep() {
  if (Body2D* body = Get<Body2D>()) body->AddForce(force + Vec2(Trans().TransformDirection(Vec3(relativeForce, 0))));
}

}  // namespace engine
