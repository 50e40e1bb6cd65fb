#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>
#include <vector>

#include "engine/physics3d/collider_3d.h"

namespace engine::physics3d {

class Body;

/// A collider as the simulation sees it: a scaled shape with a pose. A solid one is a part of its dynamic body or else
/// an obstacle of its own; triggers stay out of the solver.
class Fixture {
 public:
  explicit Fixture(Collider3D& collider);
  ~Fixture();

  /// None for a wheel, and while it is disabled, scaled to nothing or far out of the world.
  const btCollisionShape* Shape() const { return leaf ? shape.get() : nullptr; }
  const btConvexShape* ConvexShape() const;
  const btTransform& Pose() const { return pose; }
  /// Relative to its body's object.
  const btTransform& LocalPose() const { return localPose; }
  Body* Owner() const { return body; }
  int Layer() const { return collider.Object().Layer(); }
  uint64_t Id() const { return collider.CreationOrder(); }
  /// Solid and not moved by the solver.
  bool IsObstacle() const { return obstacle != nullptr; }

  bool Meets(const Fixture& other) const;
  void Ignore(const Fixture& other);

  /// Has it built again before its next use.
  void Invalidate() { outdated = true; }
  /// Catches up with its collider, its transform and its body.
  void Sync();
  /// Takes it out of the simulation until the next Sync.
  void Withdraw();
  /// For its body: joins the compound shape.
  btCollisionShape* SolidPart() const;

  Collider3D& collider;
  bool disturbed = false;     ///< Moved or rebuilt since triggers were last tested.
  btVector3 motion{0, 0, 0};  ///< How far the last Sync moved it.

 private:
  /// Changes whenever its place or scale on its body (or in the world) does.
  uint64_t PlacementStamp() const;
  void Build();
  void Place();
  void LeaveWorld();

  Body* body = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> obstacle;
  btDbvtNode* leaf = nullptr;
  btDbvtNode* triggerLeaf = nullptr;  ///< A trigger's place in the world's tree of triggers.
  btTransform localPose = btTransform::getIdentity(), pose = btTransform::getIdentity();
  std::vector<uint64_t> ignored;
  bool outdated = true;
  uint64_t placementSeen = 0, bodyPoseSeen = 0;
};

}  // namespace engine::physics3d
