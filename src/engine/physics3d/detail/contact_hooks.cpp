/*
 * Connects Bullet's two global contact callbacks to fixtures, which are found through the user
 * pointer on their shapes. One callback filters pairs of compound children; the other edits a
 * contact point as Bullet adds it. There the geometry is corrected first, because whether and how
 * a touch is then noted depends on it.
 */
#include "engine/physics3d/detail/contact_hooks.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics3d/detail/world.h"

namespace engine::physics3d {
namespace {

/// Metres of gap up to which a contact is reported as a touch.
constexpr btScalar TouchingGap = 0.01;
constexpr btScalar OutOfReach = 1;

bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* first = static_cast<const Fixture*>(a->getUserPointer());
  const auto* second = static_cast<const Fixture*>(b->getUserPointer());
  return !first || !second || first->Meets(*second);
}

bool IsTriangle(const btCollisionObjectWrapper& part) {
  return part.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

// A triangle is a passing shape without a fixture of its own; the wrapper above it holds the mesh
// that has one.
Fixture& FixtureOf(const btCollisionObjectWrapper& part) {
  return *static_cast<Fixture*>((IsTriangle(part) ? *part.m_parent : part).getCollisionShape()->getUserPointer());
}

btScalar Combined(btScalar a, btScalar b, PhysicsMaterial3D::Combine rule) {
  using enum PhysicsMaterial3D::Combine;
  return rule == Minimum ? std::min(a, b) : rule == Maximum ? std::max(a, b) : rule == Multiply ? a * b : (a + b) / 2;
}

/// Makes a mesh push only out of its triangles' fronts, so that nothing catches on the edges between them.
void UseFaceNormal(btManifoldPoint& contact, const btCollisionObjectWrapper& face,
                   const btCollisionObjectWrapper& other, bool faceIsB) {
  const auto& corners = static_cast<const btTriangleShape*>(face.getCollisionShape())->m_vertices1;
  const btTransform& pose = face.getWorldTransform();
  const btVector3 normal = pose.getBasis() * FrontNormal(corners[0], corners[1], corners[2]);
  const btVector3 corner = pose(corners[0]);
  const btVector3& point = faceIsB ? contact.m_positionWorldOnA : contact.m_positionWorldOnB;
  // Judged by the origin of the whole object, so a corner that has sunk in is still pushed out at
  // the front.
  const bool behind = (other.getCollisionObject()->getWorldTransform().getOrigin() - corner).dot(normal) < 0;

  // The larger value wins, so a contact is never made deeper here: a height of -0.01 against a
  // reported -0.05 gives -0.01.
  contact.m_distance1 = behind ? OutOfReach : std::max((point - corner).dot(normal), contact.m_distance1);
  contact.m_normalWorldOnB = faceIsB ? normal : -normal;
  // Bullet refreshes a kept contact from its local points, so these have to follow the world
  // position.
  const btVector3 onFace = point - normal * contact.m_distance1;
  (faceIsB ? contact.m_positionWorldOnB : contact.m_positionWorldOnA) = onFace;
  (faceIsB ? contact.m_localPointB : contact.m_localPointA) = pose.invXform(onFace);
}

bool ContactAdded(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                  const btCollisionObjectWrapper* b, int, int) {
  if (IsTriangle(*a)) UseFaceNormal(contact, *a, *b, false);
  if (IsTriangle(*b)) UseFaceNormal(contact, *b, *a, true);

  Fixture &first = FixtureOf(*a), &second = FixtureOf(*b);
  const PhysicsMaterial3D one = first.collider.Material().value_or(PhysicsMaterial3D());
  const PhysicsMaterial3D two = second.collider.Material().value_or(PhysicsMaterial3D());
  // If the two rules differ, the higher enumerator wins, so the order of the enum matters. For 0.2
  // and 0.6, Multiply gives 0.12 and the average is 0.4.
  contact.m_combinedFriction = Combined(one.friction, two.friction, std::max(one.frictionCombine, two.frictionCombine));
  contact.m_combinedRestitution =
      Combined(one.bounciness, two.bounciness, std::max(one.bounceCombine, two.bounceCombine));
  if (contact.m_distance1 < TouchingGap) {
    World::Get().contacts.NoteTouch(first, second, contact.m_positionWorldOnB, contact.m_normalWorldOnB);
  }
  return true;
}

}  // namespace

// The pointers are global to Bullet, so they serve every Bullet world in the process.
void InstallContactHooks() {
  gCompoundChildShapePairCallback = ShapesMeet;
  gContactAddedCallback = ContactAdded;
}

}  // namespace engine::physics3d
