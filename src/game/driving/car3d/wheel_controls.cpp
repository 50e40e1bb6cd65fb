/*
 * Turns a driver's inputs into settings on one wheel, telling front from rear by the sign of its
 * local z, and hands grip and pose on as they are.
 */
#include "game/driving/car3d/wheel_controls.h"

#include "engine/physics3d/wheel_collider.h"
#include "game/progression/upgrades/car_parameters.h"

namespace game {

void WheelControls::ApplyTo(engine::WheelCollider& wheel) const {
  const float z = wheel.Trans().LocalPosition().z;
  if (z > 0) wheel.steerAngle = steerAngle;
  if (z < 0) wheel.motorTorque = motorTorque;
  // Under forceBraking a front wheel keeps its last brake torque, while a rear one gets the full
  // torque whatever `braking` says.
  if (!forceBraking) wheel.brakeTorque = braking ? brakeTorque : 0;
  if (forceBraking && z < 0) wheel.brakeTorque = brakeTorque;
}

void SetGrip(engine::WheelCollider& wheel, const CarParameters& parameters) {
  wheel.forwardFriction.extremumSlip = parameters.frictionSlip;
  wheel.forwardFriction.extremumValue = parameters.frictionValue;
}

void PlaceAtWheel(engine::Transform& visual, const engine::WheelCollider& wheel) {
  const auto [position, rotation] = wheel.WorldPose();
  visual.SetPose(position, rotation);
}

}  // namespace game
