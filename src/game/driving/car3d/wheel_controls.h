#pragma once

#include "engine/math/color.h"

namespace engine {
class Transform;
class WheelCollider;
}  // namespace engine

// What the player's car and a scene car do alike.
namespace game {

struct CarParameters;

inline constexpr engine::Color BrakeLightColor{1, 0, 0, 1};

constexpr float ToKilometresPerHour(float metresPerSecond) { return metresPerSecond * 3.6f; }

/// What a driver asks of the wheels: the front ones steer and the rear ones drive.
struct WheelControls {
  void ApplyTo(engine::WheelCollider& wheel) const;

  float steerAngle = 0;
  float motorTorque = 0;
  float brakeTorque = 0;
  bool braking = false;
  bool forceBraking = false;  ///< The rear brakes are on, and the front ones stay as they are.
};

void SetGrip(engine::WheelCollider& wheel, const CarParameters& parameters);
void PlaceAtWheel(engine::Transform& visual, const engine::WheelCollider& wheel);

}  // namespace game
