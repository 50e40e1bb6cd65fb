/*
 * Sets the four curves of the 2D car, with speeds written in metres per second but stored as wheel
 * rotation.
 */
#include "content/tuning/car2d_tuning.h"

#include "engine/math/scalars.h"
#include "game/progression/upgrades/car2d_parameters.h"

using namespace engine;

namespace content {
namespace {

// Speed over radius is radians per second: 25 over 0.38 gives about 65.8, or 3770 degrees per
// second.
constexpr float MotorSpeedFor(float metresPerSecond) { return metresPerSecond / TunedWheelRadius * RadToDeg; }

}  // namespace

void TuneCar2D(game::Car2DParameters& upgrades) {
  upgrades.parameterSpeedCurve =
      Curve::Polyline({{0, MotorSpeedFor(25)}, {30, MotorSpeedFor(37)}, {100, MotorSpeedFor(50)}});
  upgrades.parameterTorqueCurve = Curve::Polyline({{0, 230}, {30, 300}, {100, 360}});
  upgrades.parameterFrictionCurve = Curve::Linear(0, 1.2f, 100, 1.6f);
  upgrades.timeScaleCurve = Curve::Linear(0, 1.1f, 40, 1.3f);
}

}  // namespace content
