/*
 * Carries one rigid body through the simulation. Assemble builds its mass and compound shape and
 * enters it in the solver, BeginStep turns the gathered accelerations into velocities, and EndStep
 * reads the solver's result back into the pose. Show writes poses to the transform and
 * FollowTransform picks up moves made by hand, with shownVersion telling the two apart. Invalidate
 * merely takes the body out of the solver, until Assemble rebuilds it. The pose is the object's
 * own, whereas Bullet's transform sits at the centre of mass.
 */
#include "engine/physics3d/detail/body.h"

#include "engine/physics3d/detail/world.h"

namespace engine::physics3d {
namespace {

constexpr btScalar SleepSpeed = 0.15, SleepSpin = 0.3;
/// A step's motion shorter than this, in metres, is left to the solver's own contacts.
constexpr btScalar ShortestSweep = 0.05;
constexpr int MaxSlides = 3;

// A set bit freezes its axis: 5 (binary 101) gives (0, 1, 0), so y alone stays free.
btVector3 FreeAxes(unsigned frozen) { return btVector3(!(frozen & 1), !(frozen & 2), !(frozen & 4)); }

// Moments of a solid box: 12 kg with sides (1, 2, 3) gives (13, 10, 5).
btVector3 BoxInertia(btScalar mass, const btVector3& size) {
  const btVector3 square = size * size;
  return btVector3(square.y() + square.z(), square.x() + square.z(), square.x() + square.y()) * mass / 12;
}

}  // namespace

Body::Body(Rigidbody3D& component) : component(component) {
  // BeginStep adds gravity itself, for bodies that use it, so Bullet must not add its own.
  rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
  rigid.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  rigid.setSleepingThresholds(SleepSpeed, SleepSpin);
}

btVector3 Body::VelocityBeforeStep(const btVector3& point) const {
  if (!IsAwake()) return {0, 0, 0};
  return velocityBeforeStep + spinBeforeStep.cross(point - massPoseBeforeStep.getOrigin());
}

void Body::Attach(Fixture& fixture) {
  fixtures.push_back(&fixture);
  Invalidate();
}

void Body::Detach(Fixture& fixture) {
  std::erase(fixtures, &fixture);
  Invalidate();
}

// Clearing the flag along with the test makes repeated calls harmless.
void Body::Invalidate() {
  if (std::exchange(inSolver, false)) World::Get().dynamics.removeRigidBody(&rigid);
}

void Body::KindChanged() {
  Invalidate();
  for (Fixture* fixture : fixtures) fixture->Invalidate();
  rigid.setLinearVelocity({0, 0, 0});
  rigid.setAngularVelocity({0, 0, 0});
  acceleration.setZero();
  angularAcceleration.setZero();
  // With no version seen, FollowTransform takes the whole transform instead of just what changed.
  shownVersion.reset();
}

void Body::ApplyConstraints() {
  rigid.setLinearFactor(FreeAxes(component.Constraints()));
  rigid.setAngularFactor(FreeAxes(component.Constraints() >> 3));
  // Bullet's factors hold back new impulses but not motion the body already has, so that is
  // cleared here.
  rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
  rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
  Wake();
}

void Body::Withdraw() {
  while (!fixtures.empty()) fixtures.back()->Withdraw();
  Invalidate();
  shownVersion.reset();
}

void Body::SetPose(const btTransform& value) {
  pose = value;
  ++poseVersion;
  showsRest = false;
}

void Body::FollowTransform() {
  const Transform& trans = component.Trans();
  // Show stores the version after its own write, so a different one here means that something else
  // moved the object.
  const std::optional<uint32_t> seen = std::exchange(shownVersion, trans.Version());
  if (seen == shownVersion) return;
  if (std::exchange(shownScale, trans.WorldScale()) != shownScale) ++scaleVersion;

  // What the game left alone keeps its simulated value, which may be ahead of the one that is shown.
  btTransform wanted = pose;
  if (!seen || trans.Position() != shownPosition) wanted.setOrigin(ToBullet(trans.Position()));
  if (!seen || trans.Rotation() != shownRotation) wanted.setRotation(ToBullet(trans.Rotation()));
  shownPosition = trans.Position();
  shownRotation = trans.Rotation();
  SetPose(wanted);
  // Both poses move together, so a jump made by hand is not drawn as a glide.
  previousPose = pose;
  if (!inSolver) return;
  rigid.setCenterOfMassTransform(btTransform(pose.getBasis(), pose(centerOfMass)));
  Wake();
}

// An explicit mass box wins; otherwise the box around all solid parts counts, or a unit cube if
// there are none. It also sets centerOfMass, which Assemble needs before placing the child shapes.
btVector3 Body::SpreadMass() {
  if (const auto& box = component.massBox) {
    centerOfMass = ToBullet(box->center);
    return BoxInertia(component.Mass(), ToBullet(box->size));
  }
  std::optional<btDbvtVolume> bounds;
  for (const Fixture* fixture : fixtures) {
    if (!fixture->SolidPart()) continue;
    btVector3 min, max;
    fixture->SolidPart()->getAabb(fixture->LocalPose(), min, max);
    btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    if (bounds) Merge(volume, *bounds, volume);
    bounds = volume;
  }
  centerOfMass = bounds ? bounds->Center() : btVector3(0, 0, 0);
  return BoxInertia(component.Mass(), bounds ? bounds->Lengths() : btVector3(1, 1, 1));
}

void Body::Assemble() {
  if (inSolver || !IsDynamic()) return;
  const btVector3 inertia = SpreadMass();
  compound = std::make_unique<btCompoundShape>(false);
  for (const Fixture* fixture : fixtures) {
    if (!fixture->SolidPart()) continue;
    const btTransform& local = fixture->LocalPose();
    compound->addChildShape(btTransform(local.getBasis(), local.getOrigin() - centerOfMass), fixture->SolidPart());
  }
  rigid.setCollisionShape(compound.get());
  rigid.setMassProps(component.Mass(), inertia);
  // With the pose at (10, 0, 0), unrotated, and the centre at (0, 1, 0), Bullet gets (10, 1, 0).
  // EndStep undoes this with -centerOfMass.
  rigid.setCenterOfMassTransform(btTransform(pose.getBasis(), pose(centerOfMass)));
  vehicle.Assemble(fixtures, centerOfMass);
  // Forced, because setActivationState would not bring a body back out of DISABLE_DEACTIVATION
  // once its wheels are gone.
  rigid.forceActivationState(vehicle.HasWheels() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  rigid.setDeactivationTime(0);
  World::Get().dynamics.addRigidBody(&rigid);
  inSolver = true;
}

void Body::BeginStep(btScalar step) {
  previousPose = pose;
  massPoseBeforeStep = rigid.getWorldTransform();
  velocityBeforeStep = rigid.getLinearVelocity();
  spinBeforeStep = rigid.getAngularVelocity();
  if (!IsAwake()) return;

  if (component.useGravity) acceleration += World::Get().gravity;
  // Dividing keeps strong drag from reversing the motion: speed 10 with drag 100 and a step of
  // 0.02 becomes 10 / 3, not -10.
  const btVector3 velocity = (velocityBeforeStep + acceleration * step) / (1 + component.drag * step);
  const btVector3 spin = (spinBeforeStep + angularAcceleration * step) / (1 + component.angularDrag * step);
  rigid.setLinearVelocity(velocity * rigid.getLinearFactor());
  rigid.setAngularVelocity(spin * rigid.getAngularFactor());
  acceleration.setZero();
  angularAcceleration.setZero();
  if (vehicle.HasWheels()) vehicle.Drive(step);
}

void Body::EndStep(btScalar step) {
  if (!IsAwake()) return;
  const btScalar spin = rigid.getAngularVelocity().length();
  if (spin > component.maxAngularVelocity) {
    rigid.setAngularVelocity(rigid.getAngularVelocity() * component.maxAngularVelocity / spin);
  }
  // This may move the body, so the wheels and the pose must be worked out after it.
  StayOutOfObstacles();
  if (vehicle.HasWheels()) vehicle.Settle(rigid.getWorldTransform().getOrigin() - massPoseBeforeStep.getOrigin(), step);
  const btTransform& massPose = rigid.getWorldTransform();
  SetPose(btTransform(massPose.getBasis(), massPose(-centerOfMass)));
}

// The body slides along what it would have passed through. Its velocity is left alone, so the next step finds a true
// contact and the full impact.
void Body::StayOutOfObstacles() {
  btTransform end = rigid.getWorldTransform();
  btVector3 rest = end.getOrigin() - massPoseBeforeStep.getOrigin();
  if (rest.length() < ShortestSweep) return;

  btVector3 travelled(0, 0, 0);
  // Each pass goes as far as the earliest hit of any fixture and keeps the remainder along the
  // surface. Moving (4, -4, 0) onto a floor hit at fraction 0.25 travels (1, -1, 0) and leaves
  // about (3, 0, 0). What remains after the last pass is dropped.
  for (int slide = 0; slide < MaxSlides && !rest.fuzzyZero(); ++slide) {
    std::optional<ShapeHit> first;
    for (const Fixture* fixture : fixtures) {
      const auto hit = World::Get().SweepAgainstObstacles(*fixture, travelled, rest);
      if (hit && (!first || hit->fraction < first->fraction)) first = hit;
    }
    if (!first && slide == 0) return;
    travelled += first ? rest * first->fraction : rest;
    if (!first) break;
    rest *= 1 - first->fraction;
    // The tiny excess over 1 tilts the remainder slightly off the surface; the factor keeps
    // sliding from moving the body along a frozen axis.
    rest = (rest - first->normal * rest.dot(first->normal) * (1 + 1e-6)) * rigid.getLinearFactor();
  }
  end.setOrigin(massPoseBeforeStep.getOrigin() + travelled);
  rigid.setCenterOfMassTransform(end);
}

void Body::Show(std::optional<float> blend) {
  if (!IsDynamic()) return;
  FollowTransform();
  if (showsRest) return;
  // A resting pose is written once more, then skipped until SetPose clears the flag.
  showsRest = pose == previousPose;

  using Interpolation = Rigidbody3D::Interpolation;
  btVector3 position = pose.getOrigin();
  btQuaternion rotation = pose.getRotation();
  if (blend && component.interpolation != Interpolation::Off && !showsRest) {
    // At blend 0.25, extrapolation uses 1.25, a quarter step past the latest pose.
    const btScalar factor = component.interpolation == Interpolation::Extrapolate ? 1 + *blend : *blend;
    position = previousPose.getOrigin().lerp(position, factor);
    rotation = previousPose.getRotation().slerp(rotation, factor);
  }
  Transform& trans = component.Trans();
  trans.SetPose(FromBullet(position), FromBullet(rotation));
  shownVersion = trans.Version();
  // Read back from the transform, since FollowTransform compares with what it returns.
  shownPosition = trans.Position();
  shownRotation = trans.Rotation();
}

}  // namespace engine::physics3d
