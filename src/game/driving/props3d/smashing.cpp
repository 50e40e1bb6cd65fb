/*
 * Decides which colliders may break a prop, finds the body behind them and pushes the surroundings
 * away. Both lookups try the car before the mark.
 */
#include "game/driving/props3d/smashing.h"

#include "engine/physics3d/physics_3d.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/driving/props3d/affect_on_kinematic_rigids.h"

namespace game::smashing {

using namespace engine;

bool CanSmash(const Collider3D& collider) {
  return RearWheelDrive::Of(collider) || collider.Object().GetInParents<AffectOnKinematicRigids>();
}

Rigidbody3D* SmashingBody(const Collider3D& collider) {
  if (const RearWheelDrive* car = RearWheelDrive::Of(collider)) return car->Rigid();
  const auto* marked = collider.Object().GetInParents<AffectOnKinematicRigids>();
  return marked ? marked->rigid.Get() : nullptr;
}

void Blast(Rigidbody3D& source, float force, float radius) {
  const Vec3 center = source.Position();
  // The sphere is swept along the body's velocity and so reaches props ahead of it, yet the push
  // spreads from where the body is now.
  for (const RaycastHit3D& hit : Physics3D::SphereCastAll(center, radius, source.Velocity())) {
    if (hit.rigidbody && hit.rigidbody != &source) hit.rigidbody->AddExplosionForce(force, center, radius);
  }
}

}  // namespace game::smashing
