#pragma once

namespace game {

/// How the 3D car drives at some upgrade level. Known as CarParameterManager::CarParameters.
struct CarParameters {
  // From the tires level.
  float frictionSlip = 0;   ///< Forward slip at which the wheels grip best.
  float frictionValue = 0;  ///< That grip.
  // From the engine level.
  float torque = 0;
  float accelerationBoost = 0;
  // From the tires level.
  float flyingBoost = 0;
  float flyingBoostTime = 0;  ///< Seconds.
  // From the engine level.
  float jumpBoost = 0;
  // From the offline-earnings level.
  float coinsMultiplier = 0;
  // From the stored engine level, by a curve.
  float startTimeScale = 0;
};

}  // namespace game
