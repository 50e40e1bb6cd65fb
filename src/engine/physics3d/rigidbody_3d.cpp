/*
 * Forwards the settings and motion of a component to the simulated body that it owns. Changes of
 * mass only invalidate that body, while velocities go straight into Bullet's rigid body and wake
 * it. Lasting forces are gathered as accelerations for the next step, and instant ones become a
 * change of velocity at once. The body takes part in the world only while the component is
 * enabled.
 */
#include "engine/physics3d/rigidbody_3d.h"

#include "engine/physics3d/detail/world.h"

namespace engine {

using physics3d::FromBullet;
using physics3d::ToBullet;

namespace {

// Keeps the divisions by mass finite, and keeps mass from reaching zero, which Bullet takes to
// mean an immovable body.
constexpr float SmallestMass = 1e-4f;

bool IsContinuous(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Acceleration; }
bool DependsOnMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

}  // namespace

Rigidbody3D::Rigidbody3D(float mass)
    : mass(std::max(mass, SmallestMass)), body(std::make_unique<physics3d::Body>(*this)) {}

// Defined here because the unique_ptr needs the complete type of Body to delete it, and the header
// only declares that.
Rigidbody3D::~Rigidbody3D() = default;

void Rigidbody3D::SetMass(float kilograms) {
  mass = std::max(kilograms, SmallestMass);
  body->Invalidate();
}

void Rigidbody3D::SetMassBox(Vec3 center, Vec3 size) {
  massBox = {center, size};
  body->Invalidate();
}

void Rigidbody3D::SetKinematic(bool value) {
  if (std::exchange(kinematic, value) != value) body->KindChanged();
}

void Rigidbody3D::SetConstraints(unsigned value) {
  constraints = value;
  body->ApplyConstraints();
}

Vec3 Rigidbody3D::Velocity() const { return FromBullet(body->rigid.getLinearVelocity()); }

void Rigidbody3D::SetVelocity(Vec3 value) {
  // A NaN or infinite velocity would spread through the solver to whatever the body touches.
  if (kinematic || !IsFinite(value)) return;
  // A factor of zero removes the motion along that axis: (1, 0, 1) turns (3, 4, 5) into (3, 0, 5).
  body->rigid.setLinearVelocity(ToBullet(value) * body->rigid.getLinearFactor());
  body->Wake();
}

Vec3 Rigidbody3D::AngularVelocity() const { return FromBullet(body->rigid.getAngularVelocity()); }

void Rigidbody3D::SetAngularVelocity(Vec3 value) {
  if (kinematic || !IsFinite(value)) return;
  body->rigid.setAngularVelocity(ToBullet(value) * body->rigid.getAngularFactor());
  body->Wake();
}

Vec3 Rigidbody3D::Position() const {
  // Takes in a transform that has changed since the last step, so a position read right after
  // MovePosition is current.
  body->FollowTransform();
  return FromBullet(body->Pose().getOrigin());
}

Quat Rigidbody3D::Rotation() const {
  body->FollowTransform();
  return FromBullet(body->Pose().getRotation());
}

void Rigidbody3D::MovePosition(Vec3 position) { Trans().SetPosition(position); }
void Rigidbody3D::MoveRotation(Quat rotation) { Trans().SetRotation(rotation); }

void Rigidbody3D::AddForce(Vec3 force, ForceMode mode) {
  if (kinematic || !IsFinite(force)) return;
  // The mass counts at the moment of the call: 10 N on 2 kg is stored as 5 m/s², and a later
  // SetMass does not alter it.
  const Vec3 change = DependsOnMass(mode) ? force / mass : force;
  if (!IsContinuous(mode)) return SetVelocity(Velocity() + change);
  body->acceleration += ToBullet(change);
  body->Wake();
}

void Rigidbody3D::AddTorque(Vec3 torque, ForceMode mode) {
  if (kinematic || !IsFinite(torque)) return;
  btVector3 change = ToBullet(torque);
  if (DependsOnMass(mode)) {
    // The inertia tensor depends on mass, colliders and rotation, so pending changes must be
    // applied before it is read.
    physics3d::World::Get().Sync();
    change = body->rigid.getInvInertiaTensorWorld() * change;
  }
  if (!IsContinuous(mode)) return SetAngularVelocity(AngularVelocity() + FromBullet(change));
  body->angularAcceleration += change;
  body->Wake();
}

void Rigidbody3D::AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode) {
  const Vec3 offset = Position() - center;
  // Strength falls off linearly: at distance 4 with radius 10 it is 0.6. A radius of zero or less
  // means full strength at any distance.
  const float strength = radius > 0 ? 1 - Length(offset) / radius : 1;
  // A body at the very centre has no direction away from it and is pushed up.
  if (strength > 0) AddForce((SqrLength(offset) > 1e-8f ? Normalized(offset) : axis::Up) * force * strength, mode);
}

bool Rigidbody3D::IsSleeping() const { return !body->IsAwake(); }

void Rigidbody3D::OnEnable() { physics3d::World::Get().Add(*body); }
void Rigidbody3D::OnDisable() { physics3d::World::Get().Remove(*body); }

}  // namespace engine
