/*
 * Keeps a body's pose, motion and make-up, and raises a flag for each kind of change. Setters
 * refuse values that aren't finite, so one bad number can't spread through the state. Enabling and
 * disabling add the body to the simulation and remove it.
 */
#include "engine/physics2d/body_2d.h"

#include "engine/math/scalars.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/simulation_2d.h"

namespace engine {

Pose2D Pose2D::Of(const Transform& transform) {
  const Vec3 right = transform.Right();
  return {transform.Position(), std::atan2(right.y, right.x)};
}

Body2D::Body2D(float mass, bool kinematic) : kinematic(kinematic) { SetMass(mass); }

void Body2D::Teleport(Pose2D to) {
  if (!IsWithinReach(to.position) || !IsFinite(to.angle)) return;
  // Both poses are set, so that no movement lies between them after a jump.
  pose = previousPose = to;
  poseChanged = moved = true;
}

void Body2D::SetPosition(Vec2 position) { Teleport({position, pose.angle}); }
float Body2D::Rotation() const { return pose.angle * RadToDeg; }
void Body2D::SetRotation(float degrees) { Teleport({pose.position, degrees * DegToRad}); }

void Body2D::SetVelocity(Vec2 value) {
  // The length also overflows for huge components: 1e20 is finite, but its square isn't, so it is
  // refused.
  if (!IsFinite(Length(value))) return;
  velocity = value;
  motionChanged = true;
}

void Body2D::SetAngularVelocity(float value) {
  if (!IsFinite(value * value)) return;
  angularVelocity = value;
  motionChanged = true;
}

void Body2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (kinematic || !IsFinite(Length(force))) return;
  // An impulse acts at once: 10 on a mass of 2 adds 5 to the velocity. Other forces add up in
  // pendingForce.
  if (mode == ForceMode2D::Impulse) return SetVelocity(velocity + force / mass);
  pendingForce += force;
}

void Body2D::SetKinematic(bool value) {
  // The exchange yields the old value, so setting the same one again raises no flag.
  if (std::exchange(kinematic, value) == value) return;
  makeChanged = true;
  if (!kinematic) return;
  // Going through the setters marks the motion as changed too.
  SetVelocity({});
  SetAngularVelocity(0);
}

void Body2D::SetMass(float kilograms) {
  constexpr float Lightest = 1e-3f, Heaviest = 1e6f;
  // The lower bound keeps the division by mass in AddForce away from zero. NaN or infinity leaves
  // the old mass.
  if (IsFinite(kilograms)) mass = Clamp(kilograms, Lightest, Heaviest);
  makeChanged = true;
}

void Body2D::SetCenterOfMass(Vec2 local) {
  if (IsWithinReach(local)) centerOfMass = local;
  makeChanged = true;
}

void Body2D::SetLinearDrag(float rate) {
  if (IsFinite(rate)) linearDrag = std::max(rate, 0.f);
  makeChanged = true;
}

void Body2D::SetAngularDrag(float rate) {
  if (IsFinite(rate)) angularDrag = std::max(rate, 0.f);
  makeChanged = true;
}

std::vector<Collider2D*> Body2D::AttachedColliders() const {
  std::vector<Collider2D*> colliders = Object().GetAllInChildren<Collider2D>();
  // A collider further down may belong to another body, so each is asked for its own.
  std::erase_if(colliders, [this](const Collider2D* collider) { return collider->AttachedBody() != this; });
  return colliders;
}

bool Body2D::IsTouchingLayers(LayerMask mask) const { return Simulation2D::Get().Contacts().IsTouching(*this, mask); }

void Body2D::OnEnable() { Simulation2D::Get().Add(*this); }
void Body2D::OnDisable() { Simulation2D::Get().Remove(*this); }
void Body2D::OnParentChanged() { Simulation2D::Get().HierarchyChanged(); }

}  // namespace engine
