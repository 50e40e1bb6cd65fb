#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

namespace physics3d {
class Body;
}

enum class ForceMode {
  Force,          ///< Newtons, for the length of the next step.
  Acceleration,   ///< The same, whatever the mass.
  Impulse,        ///< Newton-seconds, at once.
  VelocityChange  ///< The same, whatever the mass.
};

/// Moves its object under gravity, forces and contacts; a kinematic one only follows its transform.
/// Its colliders never pass through the static world, however fast it goes. Angular velocities are radians a second.
class Rigidbody3D : public Component {
 public:
  /// Motions that are switched off, along and about the world's axes.
  enum Constraint : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
  };
  /// What the transform shows between two steps.
  enum class Interpolation { Off, Interpolate, Extrapolate };

  explicit Rigidbody3D(float mass = 1);
  ~Rigidbody3D() override;

  float Mass() const { return mass; }
  void SetMass(float kilograms);
  /// Spreads the mass like a solid box around that centre, in place of working it out from the colliders.
  void SetMassBox(Vec3 center, Vec3 size);

  bool IsKinematic() const { return kinematic; }
  /// A kinematic body loses its velocity and takes no forces.
  void SetKinematic(bool value);
  unsigned Constraints() const { return constraints; }
  void SetConstraints(unsigned value);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 value);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 value);

  /// The simulated pose, which the transform may trail by up to a step.
  Vec3 Position() const;
  Quat Rotation() const;
  /// These put it there at once, past whatever lies between.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// Pushes it away from the centre, less with distance and not at all beyond the radius.
  void AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);

  /// Whether it has come to rest and costs nothing until something disturbs it.
  bool IsSleeping() const;

  /// For the engine: its counterpart in the simulation.
  physics3d::Body& Simulated() const { return *body; }

  float drag = 0;  ///< Share of the velocity lost each second.
  float angularDrag = 0.05f;
  float maxAngularVelocity = 7;
  bool useGravity = true;
  Interpolation interpolation = Interpolation::Interpolate;

 private:
  friend class physics3d::Body;

  struct MassBox {
    Vec3 center, size;
  };

  void OnEnable() override;
  void OnDisable() override;

  float mass;
  std::optional<MassBox> massBox;
  bool kinematic = false;
  unsigned constraints = None;
  std::unique_ptr<physics3d::Body> body;
};

}  // namespace engine
