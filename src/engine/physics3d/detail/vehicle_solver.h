#pragma once

#include <LinearMath/btVector3.h>

#include <span>

#include "engine/physics3d/wheel_friction_curve.h"

class btRigidBody;

namespace engine::physics3d {

/// One wheel for one step: what it is, what it stands on, and what the solver makes of that.
struct WheelRow {
  btScalar radius, inertia, dampingRate, tractionHeight;
  btScalar motorTorque, brakeTorque;
  btScalar spring, damper;
  btScalar springForce;  ///< At the present extension, at rest.
  WheelFrictionCurve forwardFriction, sidewaysFriction;

  bool grounded = false;
  btVector3 point, normal, forward, sideways;
  btScalar clearance = 0;  ///< Travel left before the hard stop, along the normal; negative beyond it.

  btScalar spin = 0;  ///< Radians per second; read and written.
  btScalar load = 0;  ///< Newtons; written, as are the slips.
  btScalar forwardSlip = 0, sidewaysSlip = 0;
};

/// Changes the velocities of the body and the wheels' spins by one step of springs, stops, grip, motors and brakes.
void SolveWheels(btRigidBody& body, std::span<WheelRow> wheels, btScalar step);

/// Moves the body so that no wheel is beyond its hard stop. Velocities stay, so a curve costs no speed and adds none.
void LiftOffStops(btRigidBody& body, std::span<const WheelRow> wheels);

}  // namespace engine::physics3d
