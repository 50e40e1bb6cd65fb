#pragma once

namespace game {
class CarParameterManager;
}

namespace content {

/// The torques are for a car of this mass on wheels of this radius; every other car is geared to match.
inline constexpr float TunedCarMass3D = 1000, TunedWheelRadius3D = 0.43f;

/// Sets how the 3D car drives and boosts at each upgrade level.
void TuneCar3D(game::CarParameterManager& upgrades);

}  // namespace content
