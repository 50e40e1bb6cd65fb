/*
 * Solves the springs, hard stops, tyres, motors and brakes of one body together, by repeated small
 * impulses whose running totals are kept within limits. SolveWheels gives each row a solver, lets
 * them all work on shared copies of the body's velocities, and stores those in the body after the
 * last pass. Each solver writes spin, load and slips straight into the caller's row. LiftOffStops
 * uses the same impulse response on positions, to correct depth without touching velocities.
 */
#include "engine/physics3d/detail/vehicle_solver.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::physics3d {
namespace {

constexpr int Iterations = 12;
constexpr btScalar MaxSpin = 900;       ///< Radians per second.
constexpr btScalar SlipSpeedFloor = 4;  ///< Metres per second; keeps the slip ratios finite at rest.

/// A direction through a point of the body, with the body's response to an impulse along it.
class Axis {
 public:
  // Leaves the vectors unset. An airborne wheel keeps such axes, so code that reads them must run
  // only for grounded wheels.
  Axis() = default;
  Axis(const btRigidBody& body, const btVector3& point, const btVector3& direction)
      : direction(direction), lever((point - body.getCenterOfMassPosition()).cross(direction)) {
    linear = direction * body.getLinearFactor() * body.getInvMass();
    // The angular factor is applied to the torque and again to the response, so a locked axis
    // neither passes on a turn nor receives one.
    angular = body.getInvInertiaTensorWorld() * (lever * body.getAngularFactor()) * body.getAngularFactor();
  }

  // The change of speed along the axis per unit of impulse. It is zero when the body cannot yield
  // that way, so callers compare it with SIMD_EPSILON before relying on it as a divisor.
  btScalar InverseMass() const { return direction.dot(linear) + lever.dot(angular); }
  btScalar Speed(const btVector3& velocity, const btVector3& spin) const {
    return direction.dot(velocity) + lever.dot(spin);
  }
  void Apply(btScalar impulse, btVector3& velocity, btVector3& spin) const {
    velocity += linear * impulse;
    spin += angular * impulse;
  }

 private:
  btVector3 direction, lever, linear, angular;
};

/// Adds to an accumulated impulse within limits and returns what was really added.
btScalar Accumulate(btScalar& total, btScalar change, btScalar min, btScalar max) {
  // Limiting the total and not the change lets a later pass take back what an earlier one gave.
  // With a total of 5, a change of -8 and a minimum of 0, the total becomes 0 and -5 is returned.
  const btScalar before = total;
  total = std::clamp(total + change, min, max);
  return total - before;
}

/// The impulses of one wheel, improved pass by pass together with those of the others.
class WheelSolver {
 public:
  WheelSolver(const btRigidBody& body, WheelRow& wheel, btScalar step) : wheel(wheel), step(step) {
    if (wheel.grounded) {
      up = Axis(body, wheel.point, wheel.normal);
      forward = Axis(body, wheel.point + wheel.normal * wheel.tractionHeight, wheel.forward);
      sideways = Axis(body, wheel.point, wheel.sideways);
      // These slips and the rolling speed come from the state before the step and stay fixed
      // through all passes, so the friction limits move only with the load.
      MeasureSlips(body.getLinearVelocity(), body.getAngularVelocity());
    }
    // Damping acts like extra inertia, which keeps it stable at any rate.
    inertia = wheel.inertia + wheel.dampingRate * step;
    // With an inertia of 0.9, a damping rate of 5 and a step of 0.02, the sum is 1.0, and a spin
    // of 10 without torque drops to 9.
    wheel.spin = (wheel.spin * wheel.inertia + wheel.motorTorque * step) / inertia;
  }

  void Pass(btVector3& velocity, btVector3& spin) {
    const btScalar brakeLimit = wheel.brakeTorque * step;
    // Asks for the impulse that would stop the wheel, within what the brake can give in one step,
    // so braking never reverses the spin. At inertia 1, spin 10, torque 200 and step 0.02, the
    // limit is 4 and the first pass leaves 6.
    wheel.spin += Accumulate(brake, -wheel.spin * inertia, -brakeLimit, brakeLimit) / inertia;
    if (!wheel.grounded) return;
    // The suspension goes first because grip is limited by the load it has just found.
    Suspend(velocity, spin);
    Grip(velocity, spin);
  }

  void Finish(const btVector3& velocity, const btVector3& spin) {
    wheel.spin = std::clamp(wheel.spin, -MaxSpin, MaxSpin);
    wheel.load = (spring + stop) / step;
    wheel.forwardSlip = wheel.sidewaysSlip = 0;
    if (wheel.grounded) MeasureSlips(velocity, spin);
  }

 private:
  void MeasureSlips(const btVector3& velocity, const btVector3& spin) {
    const btScalar speed = forward.Speed(velocity, spin);
    const btScalar rimSpeed = wheel.spin * wheel.radius;
    rollingSpeed = std::abs(speed);
    // Below the floor the divisor stays at 4: a rim at 2 over ground passing at 1 gives a slip of
    // 0.25, not 1.
    wheel.forwardSlip = (rimSpeed - speed) / std::max(rollingSpeed, SlipSpeedFloor);
    wheel.sidewaysSlip = std::atan(sideways.Speed(velocity, spin) / std::max(rollingSpeed, SlipSpeedFloor));
  }

  void Suspend(btVector3& velocity, btVector3& spin) {
    const btScalar inverseMass = up.InverseMass();
    if (inverseMass < SIMD_EPSILON) return;

    // The spring is taken at the end of the step, so no stiffness can make it ring.
    const btScalar rate = (wheel.spring * step + wheel.damper) * step;
    const btScalar wanted = wheel.springForce * step - rate * up.Speed(velocity, spin);
    // Dividing by 1 + rate * inverseMass allows for the speed that the impulse itself changes.
    // With a rate of 28, an inverse mass of 0.004, a force impulse of 60 and a speed of -1, the
    // spring gives 88 / 1.112 = 79.1, which matches the speed of -0.683 that follows. The minimum
    // of 0 means that it never pulls on the ground.
    up.Apply(Accumulate(spring, (wanted - spring) / (1 + rate * inverseMass), 0, BT_LARGE_FLOAT), velocity, spin);

    // The stop lets the wheel close just the travel it has left. A clearance of 0.01 in a step of
    // 0.02 allows 0.5 m/s, so a speed of -2 needs a change of 1.5. Beyond the stop it only halts
    // the approach; the depth is left to LiftOffStops.
    const btScalar excess = -std::max<btScalar>(wheel.clearance, 0) / step - up.Speed(velocity, spin);
    up.Apply(Accumulate(stop, excess / inverseMass, 0, BT_LARGE_FLOAT), velocity, spin);
  }

  /// The change of a tyre impulse: in proportion to the slip up to the curve's extremum, held by the curve beyond it.
  btScalar Friction(btScalar& total, btScalar slipSpeed, btScalar inverseMass, const WheelFrictionCurve& curve,
                    btScalar slip) const {
    const btScalar load = spring + stop;
    const btScalar peak = curve.Evaluate(curve.extremumSlip) * load;
    // Without load the limits are both zero, which takes back all the grip given in earlier
    // passes.
    if (peak <= 0 || inverseMass < SIMD_EPSILON) return Accumulate(total, 0, 0, 0);
    // The give makes the impulse settle in proportion to slip. With an extremum slip of 0.2, a
    // rolling speed of 10 and a peak of 50 it is 0.04, so a remaining slip speed of 1 settles at
    // 25, half the peak at half the slip. At rest it is zero and the tyre simply holds.
    const btScalar give = curve.extremumSlip * rollingSpeed / peak;
    const btScalar limit = curve.Evaluate(std::max(static_cast<float>(std::abs(slip)), curve.extremumSlip)) * load;
    return Accumulate(total, (slipSpeed - give * total) / (inverseMass + give), -limit, limit);
  }

  void Grip(btVector3& velocity, btVector3& spin) {
    // The rim yields to the push as well as the body, so both responses count in the divisor, and
    // the wheel's spin takes the opposite reaction below.
    const btScalar rimInverseMass = wheel.radius * wheel.radius / inertia;
    const btScalar slipSpeed = wheel.spin * wheel.radius - forward.Speed(velocity, spin);
    const btScalar push =
        Friction(traction, slipSpeed, forward.InverseMass() + rimInverseMass, wheel.forwardFriction, wheel.forwardSlip);
    forward.Apply(push, velocity, spin);
    wheel.spin -= push * wheel.radius / inertia;

    const btScalar drift = -sideways.Speed(velocity, spin);
    sideways.Apply(Friction(cornering, drift, sideways.InverseMass(), wheel.sidewaysFriction, wheel.sidewaysSlip),
                   velocity, spin);
  }

  WheelRow& wheel;
  btScalar step;
  btScalar inertia = 1, rollingSpeed = 0;
  Axis up, forward, sideways;
  btScalar spring = 0, stop = 0, traction = 0, cornering = 0, brake = 0;
};

}  // namespace

void SolveWheels(btRigidBody& body, std::span<WheelRow> wheels, btScalar step) {
  std::vector<WheelSolver> solvers;
  solvers.reserve(wheels.size());
  for (WheelRow& wheel : wheels) solvers.emplace_back(body, wheel, step);

  btVector3 velocity = body.getLinearVelocity(), spin = body.getAngularVelocity();
  for (int pass = 0; pass < Iterations; ++pass) {
    // Every other pass runs backwards, so that neither side of the vehicle is favoured.
    for (size_t i = 0; i < solvers.size(); ++i) solvers[pass % 2 ? solvers.size() - 1 - i : i].Pass(velocity, spin);
  }
  for (WheelSolver& solver : solvers) solver.Finish(velocity, spin);
  body.setLinearVelocity(velocity);
  body.setAngularVelocity(spin);
}

void LiftOffStops(btRigidBody& body, std::span<const WheelRow> wheels) {
  const auto beyondStop = [](const WheelRow& wheel) { return wheel.grounded && wheel.clearance < 0; };
  if (std::ranges::none_of(wheels, beyondStop)) return;

  btVector3 shift(0, 0, 0), turn(0, 0, 0);
  for (int pass = 0; pass < Iterations; ++pass) {
    for (const WheelRow& wheel : wheels) {
      // Grounded wheels with travel left take part too, since lifting one corner can turn another
      // beyond its stop.
      if (!wheel.grounded) continue;
      const Axis up(body, wheel.point, wheel.normal);
      // Shift and turn stand in for velocities here. With a clearance of -0.03 and 0.01 already
      // gained at this wheel, 0.02 remains.
      const btScalar depth = -wheel.clearance - up.Speed(shift, turn);
      if (depth > 0 && up.InverseMass() > SIMD_EPSILON) up.Apply(depth / up.InverseMass(), shift, turn);
    }
  }
  btTransform pose = body.getWorldTransform();
  pose.getOrigin() += shift;
  // The turn is an axis scaled by its angle; a zero turn has no axis to normalise.
  if (!turn.fuzzyZero()) pose.setRotation(btQuaternion(turn.normalized(), turn.length()) * pose.getRotation());
  // Bullet's setter also refreshes the inertia tensor in world space, which must follow the new
  // rotation.
  body.setCenterOfMassTransform(pose);
}

}  // namespace engine::physics3d
