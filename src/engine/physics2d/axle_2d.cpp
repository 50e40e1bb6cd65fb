/*
 * Makes a Box2D wheel joint from a spring's frequency and damping ratio, and hands it the motor's
 * settings in Prepare, converted through the gear ratio.
 */
#include "engine/physics2d/axle_2d.h"

#include "engine/math/scalars.h"
#include "engine/physics2d/body_2d.h"
#include "engine/physics2d/box2d_shapes.h"

namespace engine {

void Axle2D::SetMotor(Motor2D value) {
  // A value that isn't finite changes nothing, not even whether the motor is on.
  if (!IsFinite(value.speed) || !IsFinite(value.maxTorque)) return;
  motor = value;
  motorOn = true;
}

float Axle2D::JointSpeed() const {
  const Body2D* vehicle = Get<Body2D>();
  const Body2D* wheel = ConnectedBody();
  return vehicle && wheel ? (wheel->AngularVelocity() - vehicle->AngularVelocity()) / gearRatio : 0;
}

b2Joint* Axle2D::Create(b2World& world, b2Body& own, b2Body& connected, Vec2 ownAnchor, Vec2 connectedAnchor) {
  const float sprungMass = Get<Body2D>()->Mass() / 2;
  const float radiansPerSecond = 2 * Pi * frequency;

  b2WheelJointDef axle;
  axle.bodyA = &own;
  axle.bodyB = &connected;
  axle.localAnchorA = ToBox2D(ownAnchor);
  axle.localAnchorB = ToBox2D(connectedAnchor);
  axle.localAxisA = {0, 1};
  // A vehicle of 100 kg puts 50 on the spring; at 3 Hz that is 50 * 18.85², about 17,765 newtons a
  // metre.
  axle.stiffness = sprungMass * radiansPerSecond * radiansPerSecond;
  axle.damping = 2 * sprungMass * dampingRatio * radiansPerSecond;
  axle.enableLimit = true;
  axle.lowerTranslation = -travel;
  axle.upperTranslation = travel;
  return world.CreateJoint(&axle);
}

void Axle2D::Prepare(b2Joint& joint) {
  auto& axle = static_cast<b2WheelJoint&>(joint);
  axle.EnableMotor(motorOn);
  // A ratio of 2 doubles the speed at the wheel and halves the torque.
  axle.SetMotorSpeed(motor.speed * DegToRad * gearRatio);
  axle.SetMaxMotorTorque(std::max(motor.maxTorque, 0.f) / gearRatio);
}

}  // namespace engine
