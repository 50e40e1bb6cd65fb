/*
 * Keeps a collider's shape, its pose and its entries in the world up to date. Sync compares
 * version stamps and either builds everything anew, only places the fixture again, or does
 * nothing. Placing puts it into the world's trees and, if it is solid and not on a dynamic body,
 * into the solver as a static object. The leaf in the main tree marks a fixture as present:
 * without it, Shape reports none even if a shape is still held.
 */
#include "engine/physics3d/detail/fixture.h"

#include "engine/physics3d/detail/world.h"

namespace engine::physics3d {
namespace {

/// Metres from the origin beyond which a collider takes no part.
constexpr btScalar WorldRadius = 1e6;

}  // namespace

Fixture::Fixture(Collider3D& collider) : collider(collider) {}

// Takes nothing out of the world, whose trees hold plain pointers to fixtures, so Withdraw has to
// come first.
Fixture::~Fixture() = default;

const btConvexShape* Fixture::ConvexShape() const {
  return Shape() && shape->isConvex() ? static_cast<const btConvexShape*>(shape.get()) : nullptr;
}

btCollisionShape* Fixture::SolidPart() const { return collider.IsTrigger() ? nullptr : shape.get(); }

bool Fixture::Meets(const Fixture& other) const {
  if (body && body == other.body) return false;
  if (InMask(other.Layer(), World::Get().excludedLayers[Layer()])) return false;
  return std::ranges::find(ignored, other.Id()) == ignored.end();
}

void Fixture::Ignore(const Fixture& other) {
  if (std::ranges::find(ignored, other.Id()) != ignored.end()) return;
  ignored.push_back(other.Id());
  Invalidate();
}

// On a body, only the links below its object and its scale count, so a moving body does not cause
// a rebuild. Without a body, any new version of the transform does.
uint64_t Fixture::PlacementStamp() const {
  if (!body) return collider.Trans().Version();
  uint64_t stamp = body->ScaleVersion();
  const SceneObject* top = &body->component.Object();
  for (const SceneObject* link = &collider.Object(); link && link != top; link = link->Parent()) {
    stamp += link->Trans().LocalVersion();
  }
  return stamp;
}

void Fixture::Sync() {
  motion.setZero();
  if (outdated || placementSeen != PlacementStamp()) {
    Build();
  } else if (body && bodyPoseSeen != body->PoseVersion()) {
    const btVector3 before = pose.getOrigin();
    Place();
    motion = pose.getOrigin() - before;
  }
}

void Fixture::Withdraw() {
  LeaveWorld();
  // Detached before the shape is freed, because the body can reach that shape through SolidPart.
  if (body) std::exchange(body, nullptr)->Detach(*this);
  shape.reset();
  outdated = true;
}

void Fixture::Build() {
  Withdraw();
  Rigidbody3D* owner = collider.AttachedBody();
  if (owner && owner->IsActiveAndEnabled()) {
    body = &owner->Simulated();
    body->Attach(*this);
  }

  // Composed from local values, so that a part sits exactly the same on its body however far that has travelled.
  Vec3 position = collider.center;
  Quat rotation;
  const SceneObject* top = body ? &owner->Object() : nullptr;
  for (const SceneObject* link = &collider.Object(); link != top; link = link->Parent()) {
    const Transform& step = link->Trans();
    position = step.LocalPosition() + step.LocalRotation() * (position * step.LocalScale());
    rotation = step.LocalRotation() * rotation;
  }
  // A body's pose carries no scale, so it is applied here: an offset of 1 on a body scaled by 2
  // becomes 2.
  if (top) position *= top->Trans().WorldScale();
  localPose = btTransform(ToBullet(rotation), ToBullet(position));

  const Vec3 scale = collider.Trans().WorldScale();
  // NaN fails these comparisons too and so gets no shape.
  if (localPose.getOrigin().length() < WorldRadius && Length(scale) < WorldRadius) {
    shape = collider.MakeShape(scale, body && body->IsDynamic());
  }
  if (shape) shape->setUserPointer(this);
  outdated = false;
  placementSeen = PlacementStamp();
  Place();
}

void Fixture::Place() {
  pose = body ? body->Pose() * localPose : localPose;
  if (body) bodyPoseSeen = body->PoseVersion();
  disturbed = true;
  if (!shape || !(pose.getOrigin().length() < WorldRadius)) return LeaveWorld();

  World& world = World::Get();
  // The leaf still has the old volume here; bodies asleep around it may be about to lose their
  // support.
  if (obstacle) world.WakeAround(leaf->volume);
  btVector3 min, max;
  shape->getAabb(pose, min, max);
  btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
  if (leaf) {
    world.tree.update(leaf, volume);
  } else {
    leaf = world.tree.insert(volume, this);
  }
  if (triggerLeaf) {
    world.triggers.update(triggerLeaf, volume);
  } else if (collider.IsTrigger()) {
    triggerLeaf = world.triggers.insert(volume, this);
  }

  if (collider.IsTrigger() || (body && body->IsDynamic())) return;
  if (obstacle) {
    obstacle->setWorldTransform(pose);
    world.dynamics.updateSingleAabb(obstacle.get());
  } else {
    obstacle = std::make_unique<btCollisionObject>();
    obstacle->setCollisionShape(shape.get());
    obstacle->setWorldTransform(pose);
    // Bullet skips pairs in which neither object is active, so an obstacle kept asleep adds no
    // work beside sleeping bodies.
    obstacle->forceActivationState(ISLAND_SLEEPING);
    world.dynamics.addCollisionObject(obstacle.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::DefaultFilter);
  }
  world.WakeAround(volume);
}

void Fixture::LeaveWorld() {
  if (!leaf) return;
  World& world = World::Get();
  if (obstacle) {
    world.dynamics.removeCollisionObject(obstacle.get());
    obstacle.reset();
    // Reads the leaf's volume, so the leaf may only be removed afterwards.
    world.WakeAround(leaf->volume);
  }
  world.tree.remove(std::exchange(leaf, nullptr));
  if (triggerLeaf) world.triggers.remove(std::exchange(triggerLeaf, nullptr));
}

}  // namespace engine::physics3d
