#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <array>
#include <functional>

#include "engine/physics3d/detail/body.h"
#include "engine/physics3d/detail/contacts.h"
#include "engine/physics3d/detail/conversions.h"
#include "engine/physics3d/detail/fixture.h"
#include "engine/physics3d/detail/shape_queries.h"

namespace engine::physics3d {

/// The enabled bodies and fixtures, the solver that moves them and the tree that finds them.
class World {
 public:
  struct RayResult {
    Fixture* fixture;
    ShapeHit hit;
  };
  enum class Showing { Simulated, BetweenSteps };

  static World& Get();

  void Add(Body& body);
  void Remove(Body& body);
  void Add(Fixture& fixture);
  void Remove(Fixture& fixture);

  /// Catches up with everything that the game has changed.
  void Sync();
  void Step(btScalar step);
  void ShowPoses(Showing showing);

  /// The fixtures whose boxes the moving shape's box touches, oldest first; with `triggersOnly`, only the triggers.
  std::vector<Fixture*> Near(const btCollisionShape& shape, const btTransform& pose, const btVector3& motion,
                             bool triggersOnly = false) const;
  std::optional<RayResult> CastRay(const btVector3& from, const btVector3& to,
                                   const std::function<bool(const Fixture&)>& accepts) const;
  /// The first obstacle that a solid fixture, shifted by `offset`, runs into on `motion`.
  std::optional<ShapeHit> SweepAgainstObstacles(const Fixture& fixture, const btVector3& offset,
                                                const btVector3& motion) const;
  void WakeAround(const btDbvtVolume& volume) const;

 private:
  World();
  std::vector<Fixture*> Inside(const btDbvtVolume& volume, const btDbvt& within) const;
  std::vector<Fixture*> Inside(const btDbvtVolume& volume) const { return Inside(volume, tree); }

  std::vector<Body*> bodies;
  std::vector<Fixture*> fixtures;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;

 public:
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
  btDbvt tree;  ///< Every fixture that has a shape, triggers too.
  /// The triggers of `tree` once more, for the many moving solid fixtures that look for triggers only.
  btDbvt triggers;
  Contacts contacts;
  btVector3 gravity;
  std::array<LayerMask, LayerCount> excludedLayers{};
};

}  // namespace engine::physics3d
