/*
 * Answers ray casts, shape casts and overlap tests by measuring the gap between two convex shapes.
 * Casts move a shape forward by that gap until it closes; overlap tests stretch the shape along
 * its path and measure once. A target that is not convex is taken to be a triangle mesh: the query
 * is carried into the mesh's space, run against the triangles near the path, and a hit is carried
 * back to the world. Lengths survive this because poses only turn and shift.
 */
#include "engine/physics3d/detail/shape_queries.h"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine::physics3d {
namespace {

constexpr btScalar TouchingDistance = 1e-3;
/// A cast shape stops this far inside what it meets, so that the next step is sure to find the contact.
constexpr btScalar CastDepth = 4e-3;
// Bounds the work where the gap closes slowly, as on a grazing pass along a round shape.
constexpr int MaxAdvances = 16;

/// The volume that a convex shape passes through on a straight move.
class SweptShape : public btConvexInternalShape {
 public:
  SweptShape(const btConvexShape& shape, const btVector3& localMotion) : shape(shape), localMotion(localMotion) {
    // With a custom type, Bullet's non-virtual support function falls back to the override below.
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    m_collisionMargin = shape.getMargin();
  }

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
    // The farthest point lies at the end of the move if the direction goes along with it, else at
    // the start. For a motion of (2, 0, 0), the direction (1, 0, 0) gives the vertex shifted by 2
    // and (-1, 0, 0) the vertex itself.
    const btVector3 vertex = shape.localGetSupportVertexWithoutMarginNonVirtual(direction);
    return direction.dot(localMotion) > 0 ? vertex + localMotion : vertex;
  }
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                         int count) const override {
    for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
  }
  void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "Swept"; }

 private:
  const btConvexShape& shape;
  btVector3 localMotion;
};

struct Gap {
  btScalar distance;  ///< Between the outer surfaces; negative while only the margins overlap.
  btVector3 point;    ///< On the second shape.
  btVector3 normal;   ///< From the second shape to the first.
};

/// None when the cores of the shapes overlap.
std::optional<Gap> MeasureGap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                              const btTransform& poseB) {
  // Distance works on the cores, without margins, so these are taken off afterwards: cores 1 apart
  // with margins of 0.04 each leave a gap of 0.92. A sphere's core is its centre and its margin
  // the radius.
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(0, 1, 0), result)) return std::nullopt;
  const btVector3 between = result.witnesses[0] - result.witnesses[1];
  const btScalar length = between.length();
  // Cores that just meet give no direction for a normal, so they count as overlapping.
  if (length < SIMD_EPSILON) return std::nullopt;
  const btVector3 normal = between / length;
  return Gap{length - a.getMargin() - b.getMargin(), result.witnesses[1] + normal * b.getMargin(), normal};
}

bool Touch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
  const auto gap = MeasureGap(a, poseA, b, poseB);
  return !gap || gap->distance <= 0;
}

/// Moves the shape forward by what the gap allows, again and again, until it touches or has passed.
std::optional<ShapeHit> Advance(const btConvexShape& shape, const btTransform& start, const btVector3& motion,
                                const btConvexShape& target, const btTransform& targetPose, btScalar depth) {
  btTransform pose = start;
  std::optional<ShapeHit> closest;
  btScalar fraction = 0;
  // Nothing can meet before the gap along its normal is used up, so no advance skips the target.
  // With a gap of 2, a motion of 10 straight at a flat face and no depth, the fraction becomes
  // 0.2, the next gap is 0 and the cast ends there.
  for (int i = 0; i < MaxAdvances; ++i) {
    const auto gap = MeasureGap(shape, pose, target, targetPose);
    // The cores met after an advance, so the last measured position stands; on the first pass
    // there is none and the result is empty.
    if (!gap) return closest;
    const btScalar approach = -motion.dot(gap->normal);
    // Moving along or away from the separating plane, the shape can never meet the target. This
    // also keeps the division below from a zero.
    if (approach <= 0) return std::nullopt;
    closest = ShapeHit{fraction, gap->point, gap->normal};
    if (gap->distance + depth < TouchingDistance) return closest;
    fraction += (gap->distance + depth) / approach;
    if (fraction > 1) return std::nullopt;
    pose.setOrigin(start.getOrigin() + motion * fraction);
  }
  // Out of advances: the last measured position counts as the hit, though a small gap may remain.
  return closest;
}

/// Calls `visit` with each triangle of `mesh`, in the mesh's space, that lies near the moving shape.
template <class Visit>
void ForTrianglesNear(const btConvexShape& shape, const btTransform& localPose, const btVector3& localMotion,
                      const btCollisionShape& mesh, Visit visit) {
  struct Callback : btTriangleCallback {
    explicit Callback(Visit& visit) : visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override {
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      // Bullet's default margin would thicken the mesh by 4 cm.
      triangle.setMargin(0);
      visit(triangle, FrontNormal(corners[0], corners[1], corners[2]));
    }
    Visit& visit;
  } callback(visit);

  btVector3 min, max;
  shape.getAabb(localPose, min, max);
  min.setMin(min + localMotion);
  max.setMax(max + localMotion);
  static_cast<const btConcaveShape&>(mesh).processAllTriangles(&callback, min, max);
}

/// How far the shape's lowest point stands above the triangle's plane.
btScalar HeightAbove(const btTriangleShape& triangle, const btVector3& normal, const btConvexShape& shape,
                     const btTransform& pose) {
  // A vector times a matrix applies the transpose, which turns the direction into the shape's own
  // space. The point found is on the core, hence the margin taken off.
  const btVector3 lowest = pose(shape.localGetSupportVertexWithoutMarginNonVirtual(-normal * pose.getBasis()));
  return (lowest - triangle.getVertexPtr(0)).dot(normal) - shape.getMargin();
}

std::optional<ShapeHit> CastRayAtMesh(const btVector3& from, const btVector3& to, const btCollisionShape& mesh) {
  struct Callback : btTriangleRaycastCallback {
    Callback(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
      hit = ShapeHit{fraction, m_from.lerp(m_to, fraction), normal};
      // Returning the fraction makes it Bullet's new limit, so only nearer triangles report after
      // this and the last hit kept is the nearest.
      return fraction;
    }
    std::optional<ShapeHit> hit;
  } callback(from, to);

  btVector3 min = from, max = from;
  min.setMin(to);
  max.setMax(to);
  static_cast<const btConcaveShape&>(mesh).processAllTriangles(&callback, min, max);
  return callback.hit;
}

std::optional<ShapeHit> ToWorld(std::optional<ShapeHit> hit, const btTransform& pose) {
  if (hit) {
    hit->point = pose(hit->point);
    hit->normal = pose.getBasis() * hit->normal;
  }
  return hit;
}

}  // namespace

// The order of the corners decides the side: (0, 0, 0), (1, 0, 0), (0, 1, 0) gives (0, 0, 1), and
// swapping two of them turns it round.
btVector3 FrontNormal(const btVector3& a, const btVector3& b, const btVector3& c) {
  return (b - a).cross(c - a).safeNormalize();
}

std::optional<ShapeHit> CastRay(const btVector3& from, const btVector3& to, const btCollisionShape& target,
                                const btTransform& targetPose) {
  if (!target.isConvex()) {
    return ToWorld(CastRayAtMesh(targetPose.invXform(from), targetPose.invXform(to), target), targetPose);
  }
  const btSphereShape point(0);
  const auto hit = Advance(point, btTransform(btQuaternion::getIdentity(), from), to - from,
                           static_cast<const btConvexShape&>(target), targetPose, 0);
  // Fraction 0 means that the ray starts on or within the surface, which is not a meeting.
  return hit && hit->fraction > 0 ? hit : std::nullopt;
}

std::optional<ShapeHit> CastShape(const btConvexShape& shape, const btTransform& pose, const btVector3& motion,
                                  const btCollisionShape& target, const btTransform& targetPose) {
  if (target.isConvex()) {
    return Advance(shape, pose, motion, static_cast<const btConvexShape&>(target), targetPose, CastDepth);
  }

  const btTransform localPose = targetPose.inverseTimes(pose);
  const btVector3 localMotion = motion * targetPose.getBasis();
  const btTransform& identity = btTransform::getIdentity();
  std::optional<ShapeHit> first;
  ForTrianglesNear(shape, localPose, localMotion, target,
                   [&](const btTriangleShape& triangle, const btVector3& normal) {
                     const btScalar approach = -localMotion.dot(normal);
                     // Skips triangles approached from behind or beside, and planes out of reach:
                     // at a height of 3, an approach of 2 is not enough.
                     if (approach <= 0 || HeightAbove(triangle, normal, shape, localPose) > approach) return;
                     auto hit = Advance(shape, localPose, localMotion, triangle, identity, CastDepth);
                     // A shape that is already a little way in must not be driven through.
                     const bool inFront = (localPose.getOrigin() - triangle.getVertexPtr(0)).dot(normal) > 0;
                     // Advance finds nothing if the cores overlap from the start. The hit is then
                     // placed at fraction 0, but only for a shape whose origin is still on the
                     // front side.
                     if (!hit && inFront && Touch(shape, localPose, triangle, identity))
                       hit = ShapeHit{0, localPose.getOrigin(), normal};
                     // The triangle's own normal replaces that of the gap, which would tilt at
                     // edges between triangles.
                     if (hit && (!first || hit->fraction < first->fraction))
                       first = ShapeHit{hit->fraction, hit->point, normal};
                   });
  return ToWorld(first, targetPose);
}

bool TouchesAlong(const btConvexShape& shape, const btTransform& pose, const btVector3& motion,
                  const btCollisionShape& target, const btTransform& targetPose) {
  // The motion is turned into the shape's own space, because the swept shape is placed with the
  // same pose.
  const SweptShape swept(shape, motion * pose.getBasis());
  if (target.isConvex()) return Touch(swept, pose, static_cast<const btConvexShape&>(target), targetPose);

  const btTransform localPose = targetPose.inverseTimes(pose);
  bool touches = false;
  ForTrianglesNear(shape, localPose, motion * targetPose.getBasis(), target,
                   [&](const btTriangleShape& triangle, const btVector3& normal) {
                     // The walk over the triangles cannot be stopped early, so once one touches,
                     // the rest skip the costly tests.
                     touches = touches || (HeightAbove(triangle, normal, swept, localPose) <= 0 &&
                                           Touch(swept, localPose, triangle, btTransform::getIdentity()));
                   });
  return touches;
}

}  // namespace engine::physics3d
