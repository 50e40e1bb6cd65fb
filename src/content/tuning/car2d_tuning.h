#pragma once

namespace game {
class Car2DParameters;
}

namespace content {

/// The wheel radius, in metres, that the curves are made for. Each car is geared to make up for its own.
inline constexpr float TunedWheelRadius = 0.38f;

/// Sets what an engine level means for the 2D car: speed, torque, grip and the pace of the run-up.
void TuneCar2D(game::Car2DParameters& upgrades);

}  // namespace content
