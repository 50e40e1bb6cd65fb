/*
 * Carries a body on wheels that feel for the ground with rays. Assemble collects the wheel
 * fixtures and the mass each spring bears. Drive then casts a ray per wheel, copies the collider's
 * settings into its row and lets the solver change the velocities. Settle casts again once the
 * body has moved, pushes it off the hard stops and writes spin, roll and contact back to the
 * colliders. The vectors wheels and rows belong together by index, and Settle needs the loads,
 * slips and spins that Drive left in the rows.
 */
#include "engine/physics3d/detail/vehicle.h"

#include "engine/physics3d/detail/world.h"
#include "engine/physics3d/wheel_collider.h"

namespace engine::physics3d {
namespace {

/// The cosine of the steepest lean between a wheel and the ground at which it still carries.
constexpr btScalar SteepestLean = 0.3;
/// Seconds in the air after which touching down counts as a collision.
constexpr float ShortestFlight = 0.15f;
constexpr btScalar SmallestLoadShare = 0.05;

}  // namespace

void Vehicle::Assemble(const std::vector<Fixture*>& fixtures, const btVector3& centerOfMass) {
  wheels.clear();
  for (Fixture* fixture : fixtures) {
    if (auto* collider = dynamic_cast<WheelCollider*>(&fixture->collider)) {
      wheels.push_back({collider, fixture, fixture->LocalPose().getOrigin() - centerOfMass});
    }
  }
  rows.assign(wheels.size(), {});

  // The most even shares that still balance about the centre of mass, front to rear.
  btScalar mean = 0, spread = 0;
  for (const Wheel& wheel : wheels) mean += wheel.anchor.z() / wheels.size();
  for (const Wheel& wheel : wheels) spread += std::pow(wheel.anchor.z() - mean, 2);
  for (const Wheel& wheel : wheels) {
    // The shares fall linearly with distance from the mean, so that their moments cancel. Wheels
    // at z 1 and -2 have a mean of -0.5 and a spread of 4.5, which gives 0.667 and 0.333, and
    // 0.667 * 1 equals 0.333 * 2. Wheels in one line across have no spread and share evenly.
    const btScalar share = 1.0 / wheels.size() - (spread > 1e-4 ? mean * (wheel.anchor.z() - mean) / spread : 0);
    wheel.collider->sprungMass = body.component.Mass() * static_cast<float>(std::clamp(share, SmallestLoadShare, 1.0));
  }
}

void Vehicle::FindGround(Wheel& wheel, WheelRow& row, const btVector3& motion) const {
  WheelCollider& collider = *wheel.collider;
  const btTransform& massPose = body.rigid.getWorldTransform();
  const btMatrix3x3 frame = massPose.getBasis() * wheel.fixture->LocalPose().getBasis();
  const btVector3 up = frame.getColumn(1), rest = massPose(wheel.anchor);
  const btScalar travel = collider.suspensionDistance / 2;
  // Zero at the anchor's height, positive when the spring is compressed. With a radius of 0.4,
  // ground 0.3 below the anchor gives a lift of 0.1.
  const auto liftAt = [&](const ShapeHit& hit) { return (hit.point - rest).dot(up) + collider.radius; };
  const auto castFrom = [&](btScalar height) {
    return World::Get().CastRay(rest + up * height, rest - up * (travel + collider.radius), [&](const Fixture& other) {
      return other.IsObstacle() && wheel.fixture->Meets(other);
    });
  };

  // One step can carry a fast wheel deep into a ramp, so the ray starts that far up. What it finds there counts only
  // if the wheel could have got below it in that step; a bridge overhead does not.
  auto found = castFrom(travel + 2 * motion.length());
  if (found) {
    // Depth is measured beyond the upper stop along the ground's normal. With a radius of 0.4 and
    // 0.2 of motion into the surface, up to 0.6 is accepted; anything deeper is dropped by casting
    // again from the upper stop.
    const btScalar depth = (liftAt(found->hit) - travel) * up.dot(found->hit.normal);
    if (depth > collider.radius + std::max<btScalar>(-motion.dot(found->hit.normal), 0)) found = castFrom(travel);
  }

  row.grounded = found && up.dot(found->hit.normal) > SteepestLean;
  wheel.ground = row.grounded ? found->fixture : nullptr;
  const btScalar lift = row.grounded ? liftAt(found->hit) : -travel;
  // Only the collider's lift is held at the stop. The clearance below uses the full lift, and so
  // turns negative when the wheel is beyond it.
  collider.lift = static_cast<float>(std::min(lift, travel));
  // The contact fields of an airborne wheel keep their old values, so readers must check grounded
  // first.
  if (!row.grounded) return;

  const btScalar steer = collider.steerAngle * DegToRad;
  // At zero steer the axle is the wheel's own x axis, and its cross product with an upright normal
  // gives z as forward. A positive angle turns forward towards x.
  const btVector3 axle = frame * btVector3(std::cos(steer), 0, -std::sin(steer));
  row.point = found->hit.point;
  row.normal = found->hit.normal;
  row.forward = axle.cross(row.normal).safeNormalize();
  row.sideways = row.normal.cross(row.forward);
  row.clearance = (travel - lift) * up.dot(row.normal);
}

void Vehicle::Drive(btScalar step) {
  const btScalar gravity = body.component.useGravity ? World::Get().gravity.length() : 0;
  for (size_t i = 0; i < wheels.size(); ++i) {
    WheelRow& row = rows[i];
    const WheelCollider& collider = *wheels[i].collider;
    FindGround(wheels[i], row, {0, 0, 0});
    row.radius = collider.radius;
    row.inertia = collider.mass * collider.radius * collider.radius / 2;
    row.dampingRate = collider.dampingRate;
    row.tractionHeight = collider.tractionHeight;
    row.motorTorque = collider.motorTorque;
    row.brakeTorque = std::max(collider.brakeTorque, 0.f);
    row.spring = collider.spring;
    row.damper = collider.damper;
    // At zero lift the spring bears just its sprung mass. With 300 kg, gravity 9.81, a spring of
    // 20000 and a lift of 0.02, that is 2943 + 400 = 3343 N.
    row.springForce = collider.sprungMass * gravity + collider.spring * collider.lift;
    row.forwardFriction = collider.forwardFriction;
    row.sidewaysFriction = collider.sidewaysFriction;
    row.spin = collider.spin;
  }
  SolveWheels(body.rigid, rows, step);
}

void Vehicle::Settle(const btVector3& motion, btScalar step) {
  for (size_t i = 0; i < wheels.size(); ++i) FindGround(wheels[i], rows[i], motion);
  LiftOffStops(body.rigid, rows);

  for (size_t i = 0; i < wheels.size(); ++i) {
    const WheelRow& row = rows[i];
    WheelCollider& collider = *wheels[i].collider;
    collider.roll = Repeat(collider.roll + collider.spin * static_cast<float>(step) * RadToDeg, 360);
    collider.spin = static_cast<float>(row.spin);
    collider.ground.reset();
    if (!row.grounded) {
      collider.airTime += static_cast<float>(step);
      continue;
    }
    collider.ground = {FromBullet(row.point), FromBullet(row.normal), static_cast<float>(row.load),
                       static_cast<float>(row.forwardSlip), static_cast<float>(row.sidewaysSlip)};
    // Any grounded step resets the time in the air, so small hops are not reported: at steps of
    // 0.02 s, seven airborne steps stay silent and eight count.
    if (std::exchange(collider.airTime, 0) >= ShortestFlight) {
      World::Get().contacts.NoteTouch(*wheels[i].fixture, *wheels[i].ground, row.point, row.normal);
    }
  }
}

}  // namespace engine::physics3d
