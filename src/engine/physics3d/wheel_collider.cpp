/*
 * Answers questions about a wheel from state that the physics step leaves in it.
 */
#include "engine/physics3d/wheel_collider.h"

#include "engine/physics3d/detail/world.h"

namespace engine {

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  // A hit may still be stored when the body has turned kinematic, so the body is checked as well.
  const physics3d::Body* body = Simulated().Owner();
  if (!ground || !body || !body->IsDynamic()) return false;
  hit = *ground;
  return true;
}

WheelCollider::Pose WheelCollider::WorldPose() const {
  // Carries the roll on between physics steps for drawing only; `roll` itself stays unchanged.
  const float rolledSinceStep = spin * RadToDeg * Time::PhysicsStepLength * Time::PhysicsBlend();
  return {Trans().Position() + Trans().Up() * lift, Trans().Rotation() * Euler(roll + rolledSinceStep, steerAngle, 0)};
}

float WheelCollider::SprungMass() const {
  // 0 means not yet worked out.
  if (sprungMass == 0) physics3d::World::Get().Sync();
  return sprungMass;
}

std::unique_ptr<btCollisionShape> WheelCollider::MakeShape(Vec3, bool) const { return nullptr; }

void WheelCollider::OnDisable() {
  ground.reset();
  Collider3D::OnDisable();
}

}  // namespace engine
