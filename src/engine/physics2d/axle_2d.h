#pragma once

#include "engine/physics2d/joint_2d.h"

namespace engine {

struct Motor2D {
  float speed = 0;      ///< Degrees a second, counter-clockwise: negative drives to the right.
  float maxTorque = 0;  ///< Newton metres.
};

/// A wheel joint: it sits on a vehicle, lets the connected wheel spring along the vehicle's up axis, and can drive it.
class Axle2D : public Joint2D {
 public:
  Axle2D(Body2D& wheel, Vec2 anchor) : Joint2D(wheel, anchor) {}

  const Motor2D& Motor() const { return motor; }
  /// Also switches the motor on.
  void SetMotor(Motor2D value);
  bool IsMotorOn() const { return motorOn; }
  void SwitchMotorOff() { motorOn = false; }
  /// How fast the motor's shaft turns now, in degrees a second.
  float JointSpeed() const;

  // Read when the joint takes hold.
  float frequency = 3;  ///< Hertz, of half the vehicle's mass on this spring.
  float dampingRatio = 0.7f;
  float travel = 0.2f;  ///< Metres to the hard stop, up and down.

  float gearRatio = 1;  ///< Turns of the wheel to one of the motor.

 private:
  b2Joint* Create(b2World& world, b2Body& own, b2Body& connected, Vec2 ownAnchor, Vec2 connectedAnchor) override;
  void Prepare(b2Joint& joint) override;

  Motor2D motor;
  bool motorOn = false;
};

}  // namespace engine
