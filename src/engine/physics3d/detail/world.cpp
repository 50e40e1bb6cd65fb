/*
 * Advances the simulation and finds fixtures by box, ray or swept shape. A step first takes in
 * what the game has changed, lets each body prepare, has Bullet move them and lets each body
 * finish; it then syncs again and gathers and delivers the contacts. Searches narrow the
 * candidates with a bounding-box tree before they test exact shapes. Bodies and fixtures are held
 * by plain pointer, so each must be removed before it is destroyed.
 */
#include "engine/physics3d/detail/world.h"

#include "engine/physics3d/detail/contact_hooks.h"
#include "engine/physics3d/physics_3d.h"

namespace engine::physics3d {
namespace {

/// Slower impacts than this, in metres a second, do not bounce.
constexpr btScalar SlowestBounce = 2;
constexpr btScalar SecondsBeforeSleep = 0.6;
constexpr int PooledContacts = 512;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = PooledContacts;
  return info;
}

}  // namespace

World& World::Get() {
  // Never destroyed: scenes that are still loaded when the process ends may go after it would.
  static World& world = *new World;
  return world;
}

World::World() : configuration(SmallPools()), gravity(ToBullet(Physics3D::DefaultGravity)) {
  InstallContactHooks();
  // This is a global of Bullet, shared by every world in the process.
  gDeactivationTime = SecondsBeforeSleep;
  // Clearing the flags turns off Bullet's default of scaling the contact breaking distance to the
  // shapes, so its one global distance applies.
  dispatcher.setDispatcherFlags(0);
  // Bullet then refreshes the boxes of active objects only; whatever moves an inactive one must
  // update its box itself.
  dynamics.setForceUpdateAllAabbs(false);
  btContactSolverInfo& info = dynamics.getSolverInfo();
  info.m_restitutionVelocityThreshold = SlowestBounce;
  // Contacts deeper than 1 cm are pushed apart by split impulses, which do not add the correction
  // to the bodies' velocities.
  info.m_splitImpulsePenetrationThreshold = -0.01;
}

void World::Add(Body& body) {
  bodies.push_back(&body);
  // Colliders further down the hierarchy are included, because this body may now be the one that
  // they belong to.
  for (Collider3D* collider : body.component.Object().GetAllInChildren<Collider3D>())
    collider->Simulated().Invalidate();
}

void World::Remove(Body& body) {
  body.Withdraw();
  std::erase(bodies, &body);
}

void World::Add(Fixture& fixture) { fixtures.push_back(&fixture); }

void World::Remove(Fixture& fixture) {
  fixture.Withdraw();
  contacts.Forget(fixture);
  std::erase(fixtures, &fixture);
}

// The order matters: bodies take their transforms first, fixtures are synced against those, and
// bodies are assembled from the synced fixtures.
void World::Sync() {
  for (Body* body : bodies) body->FollowTransform();
  for (Fixture* fixture : fixtures) fixture->Sync();
  for (Body* body : bodies) body->Assemble();
}

void World::Step(btScalar step) {
  if (bodies.empty()) return;
  Sync();
  for (Body* body : bodies) body->BeginStep(step);
  // With zero substeps Bullet takes exactly this length as one step and keeps no leftover time of
  // its own.
  dynamics.stepSimulation(step, 0);
  for (Body* body : bodies) body->EndStep(step);

  // Kinematic bodies that ride on dynamic ones follow through their transforms, so this Sync measures all the motion.
  ShowPoses(Showing::Simulated);
  Sync();
  for (Fixture* fixture : fixtures) {
    if (fixture->disturbed) contacts.FindOverlaps(*fixture);
  }
  contacts.EndStep();
  // Cleared before delivery, so a fixture that is disturbed during Deliver keeps its mark for the
  // next step.
  for (Fixture* fixture : fixtures) fixture->disturbed = false;
  contacts.Deliver();
}

void World::ShowPoses(Showing showing) {
  const auto blend = showing == Showing::BetweenSteps ? std::optional(Time::PhysicsBlend()) : std::nullopt;
  for (Body* body : bodies) body->Show(blend);
}

std::vector<Fixture*> World::Inside(const btDbvtVolume& volume, const btDbvt& within) const {
  struct Collector : btDbvt::ICollide {
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Fixture*>(leaf->data)); }
    using btDbvt::ICollide::Process;
    std::vector<Fixture*> found;
  } collector;
  within.collideTV(within.m_root, volume, collector);
  // The tree's own order depends on how it was built. Sorting by Id makes results repeatable and,
  // with the strict comparisons in the casts, lets the lower Id win a tie.
  std::ranges::sort(collector.found, {}, &Fixture::Id);
  // A member of a local object is not moved on return by itself; without std::move the vector
  // would be copied.
  return std::move(collector.found);
}

std::vector<Fixture*> World::Near(const btCollisionShape& shape, const btTransform& pose, const btVector3& motion,
                                  bool triggersOnly) const {
  btVector3 min, max;
  shape.getAabb(pose, min, max);
  btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
  // The box grows only towards the motion: (3, 0, -1) raises the upper x by 3 and lowers the lower
  // z by 1.
  volume.SignedExpand(motion);
  return Inside(volume, triggersOnly ? triggers : tree);
}

std::optional<World::RayResult> World::CastRay(const btVector3& from, const btVector3& to,
                                               const std::function<bool(const Fixture&)>& accepts) const {
  const btVector3 ends[] = {from, to};
  std::optional<RayResult> nearest;
  for (Fixture* fixture : Inside(btDbvtVolume::FromPoints(ends, 2))) {
    // The caller's filter runs before the exact ray test, so rejected fixtures cost little and
    // cannot hide one behind them.
    if (!accepts(*fixture)) continue;
    const auto hit = physics3d::CastRay(from, to, *fixture->Shape(), fixture->Pose());
    if (hit && (!nearest || hit->fraction < nearest->hit.fraction)) nearest = {fixture, *hit};
  }
  return nearest;
}

std::optional<ShapeHit> World::SweepAgainstObstacles(const Fixture& fixture, const btVector3& offset,
                                                     const btVector3& motion) const {
  const btConvexShape* shape = fixture.ConvexShape();
  // Only a convex shape can be swept, and a trigger is not stopped by obstacles.
  if (!shape || fixture.collider.IsTrigger()) return std::nullopt;
  const btTransform start(fixture.Pose().getBasis(), fixture.Pose().getOrigin() + offset);
  std::optional<ShapeHit> first;
  for (const Fixture* other : Near(*shape, start, motion)) {
    if (!other->IsObstacle() || !fixture.Meets(*other)) continue;
    const auto hit = CastShape(*shape, start, motion, *other->Shape(), other->Pose());
    if (hit && (!first || hit->fraction < first->fraction)) first = hit;
  }
  return first;
}

void World::WakeAround(const btDbvtVolume& volume) const {
  for (const Fixture* fixture : Inside(volume)) {
    // Fixtures of the static world have no owner and are passed over.
    if (fixture->Owner() && fixture->Owner()->IsDynamic()) fixture->Owner()->Wake();
  }
}

}  // namespace engine::physics3d
