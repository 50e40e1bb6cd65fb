#pragma once

#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/wheel_friction_curve.h"

namespace engine {

namespace physics3d {
class Vehicle;
}

/// Where a wheel stands on the ground, and how it slips there.
struct WheelHit {
  Vec3 point, normal;
  float force = 0;         ///< Its load in newtons.
  float forwardSlip = 0;   ///< -1 is locked, 0 rolling, and 1 turning twice as fast as it rolls.
  float sidewaysSlip = 0;  ///< Radians between where it points and where it goes.
};

/// A sprung, driven and braked wheel of the body above it. Under the body's weight alone the wheel's centre rests at
/// its object's origin; it travels half of `suspensionDistance` each way, and the upper end is a hard stop.
/// It rolls on the static world and on kinematic bodies. Touching down after a flight is reported as a short collision.
class WheelCollider : public Collider3D {
 public:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  /// False, leaving `hit` alone, while it is in the air, disabled or on a kinematic body.
  bool GetGroundHit(WheelHit& hit) const;
  /// Where to draw the wheel: sprung, steered and rolled.
  Pose WorldPose() const;
  /// The kilograms of the body that rest on this wheel.
  float SprungMass() const;
  /// Radians a second.
  float Spin() const { return spin; }

  float radius = 0.35f;             ///< Metres.
  float mass = 20;                  ///< Kilograms; only its inertia counts.
  float dampingRate = 0.25f;        ///< Rolling resistance: newton-metres for each radian a second.
  float suspensionDistance = 0.3f;  ///< Metres.
  float spring = 35000;             ///< Newtons a metre.
  float damper = 4500;              ///< Newtons for each metre a second.
  /// Metres above the ground at which driving and braking push the body. Nearer its centre of mass, they pitch it less.
  float tractionHeight = 0;
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f};

  float motorTorque = 0;  ///< Newton-metres.
  float brakeTorque = 0;  ///< Newton-metres.
  float steerAngle = 0;   ///< Degrees to the right.

 private:
  friend class physics3d::Vehicle;

  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale, bool onDynamicBody) const override;
  void OnDisable() override;

  std::optional<WheelHit> ground;
  float sprungMass = 0;
  float lift = 0;  ///< Metres above its resting place.
  float spin = 0;
  float roll = 0;  ///< Degrees.
  float airTime = 0;
};

}  // namespace engine
