#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/physics3d/detail/vehicle.h"
#include "engine/physics3d/rigidbody_3d.h"

namespace engine::physics3d {

class Fixture;

/// A rigid body as the simulation sees it. Only a dynamic one is in the solver, as one compound of its solid fixtures.
class Body {
 public:
  explicit Body(Rigidbody3D& component);

  bool IsDynamic() const { return !component.IsKinematic(); }
  bool IsAwake() const { return inSolver && rigid.isActive(); }
  void Wake() { rigid.activate(true); }

  /// Of its object, not of its centre of mass.
  const btTransform& Pose() const { return pose; }
  uint64_t PoseVersion() const { return poseVersion; }
  uint64_t ScaleVersion() const { return scaleVersion; }
  /// How a point of it moved when the present step began.
  btVector3 VelocityBeforeStep(const btVector3& point) const;

  void Attach(Fixture& fixture);
  void Detach(Fixture& fixture);
  /// Leaves the solver until the next Assemble.
  void Invalidate();
  void KindChanged();
  void ApplyConstraints();
  /// Lets go of its fixtures and leaves the solver.
  void Withdraw();

  /// Takes over whatever the game did to its transform.
  void FollowTransform();
  /// Enters the solver with its present fixtures, if it is dynamic and not there yet.
  void Assemble();
  /// Gravity, forces, drag and wheels.
  void BeginStep(btScalar step);
  /// Keeps it out of the static world and takes over the solver's result.
  void EndStep(btScalar step);

  /// Writes its pose to its transform: the simulated one, or that which is to be drawn at `blend` of a step.
  void Show(std::optional<float> blend);

  Rigidbody3D& component;
  btRigidBody rigid{1, nullptr, nullptr};
  btVector3 acceleration{0, 0, 0}, angularAcceleration{0, 0, 0};  ///< Asked for by the game, for the next step.

 private:
  void SetPose(const btTransform& value);
  btVector3 SpreadMass();
  void StayOutOfObstacles();

  std::vector<Fixture*> fixtures;
  std::unique_ptr<btCompoundShape> compound;
  Vehicle vehicle{*this};
  bool inSolver = false;
  btVector3 centerOfMass{0, 0, 0};

  btTransform pose = btTransform::getIdentity(), previousPose = btTransform::getIdentity();
  btTransform massPoseBeforeStep = btTransform::getIdentity();
  btVector3 velocityBeforeStep{0, 0, 0}, spinBeforeStep{0, 0, 0};
  uint64_t poseVersion = 0, scaleVersion = 0;

  // The transform as it was last seen or left.
  std::optional<uint32_t> shownVersion;
  Vec3 shownPosition, shownScale;
  Quat shownRotation;
  bool showsRest = false;
};

}  // namespace engine::physics3d
