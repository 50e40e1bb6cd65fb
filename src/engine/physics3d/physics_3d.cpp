/*
 * Gives game code its way into the one physics world, converting vectors between the engine's
 * types and Bullet's. Both queries sync the world first, so they see objects that were moved since
 * the last step, and report distances along the path actually cast. Poses shown between steps are
 * for drawing, so RestorePoses has to come before the next Step.
 */
#include "engine/physics3d/physics_3d.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics3d/detail/world.h"

namespace engine {

using namespace physics3d;

namespace {

constexpr float LongestCast = 20000;

RaycastHit3D Describe(const Fixture& fixture, const ShapeHit& hit, btScalar length) {
  return {&fixture.collider, fixture.collider.AttachedBody(), FromBullet(hit.point), FromBullet(hit.normal),
          static_cast<float>(hit.fraction * length)};
}

btVector3 Path(Vec3 direction, float maxDistance) {
  // The cap also replaces an unlimited distance, since infinity times a zero component of the
  // direction would be NaN.
  return ToBullet(Normalized(direction)) * std::min(maxDistance, LongestCast);
}

}  // namespace

Vec3 Physics3D::Gravity() { return FromBullet(World::Get().gravity); }
void Physics3D::SetGravity(Vec3 gravity) { World::Get().gravity = ToBullet(gravity); }

void Physics3D::SetLayersCollide(int first, int second, bool collide) {
  auto& excluded = World::Get().excludedLayers;
  // Both layers' masks change together, so the answer is the same whichever of the two is asked.
  // Excluding 2 and 5 marks 5 in the mask of 2 and 2 in the mask of 5.
  for (const auto& [layer, other] : {std::pair{first, second}, {second, first}}) {
    excluded[layer] = collide ? excluded[layer] & ~MaskOf(other) : excluded[layer] | MaskOf(other);
  }
}

void Physics3D::IgnoreCollision(Collider3D& first, Collider3D& second) {
  // Each fixture records the other, so the order in which a pair is tested does not matter.
  first.Simulated().Ignore(second.Simulated());
  second.Simulated().Ignore(first.Simulated());
}

std::optional<RaycastHit3D> Physics3D::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
  World& world = World::Get();
  world.Sync();
  const btVector3 path = Path(direction, maxDistance);
  const auto found = world.CastRay(ToBullet(origin), ToBullet(origin) + path,
                                   [&](const Fixture& fixture) { return InMask(fixture.Layer(), layers); });
  if (!found) return std::nullopt;
  return Describe(*found->fixture, found->hit, path.length());
}

std::vector<RaycastHit3D> Physics3D::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                   LayerMask layers) {
  World& world = World::Get();
  world.Sync();
  const btSphereShape sphere(radius);
  const btTransform start(btQuaternion::getIdentity(), ToBullet(origin));
  const btVector3 path = Path(direction, maxDistance);

  std::vector<RaycastHit3D> hits;
  for (const Fixture* fixture : world.Near(sphere, start, path)) {
    if (!InMask(fixture->Layer(), layers)) continue;
    const bool startsInside = TouchesAlong(sphere, start, btVector3(0, 0, 0), *fixture->Shape(), fixture->Pose());
    // A fixture touched at the start has no first moment of contact, so its hit is made up:
    // fraction 0, the sphere's centre as the point, and a normal facing back along the direction.
    const auto hit = startsInside ? ShapeHit{0, start.getOrigin(), -ToBullet(Normalized(direction))}
                                  : CastShape(sphere, start, path, *fixture->Shape(), fixture->Pose());
    if (hit) hits.push_back(Describe(*fixture, *hit, path.length()));
  }
  // Being stable, the sort keeps the order of Near among equal distances, such as several fixtures
  // touched at the start.
  std::ranges::stable_sort(hits, {}, &RaycastHit3D::distance);
  return hits;
}

void Physics3D::RestorePoses() { World::Get().ShowPoses(World::Showing::Simulated); }
void Physics3D::Step() { World::Get().Step(Time::PhysicsStepLength); }
void Physics3D::InterpolatePoses() { World::Get().ShowPoses(World::Showing::BetweenSteps); }

}  // namespace engine
