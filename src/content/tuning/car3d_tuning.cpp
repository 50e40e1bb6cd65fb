#include "content/tuning/car3d_tuning.h"

#include "game/progression/upgrades/car_parameter_manager.h"

namespace content {

// The tyres slip a lot before they grip, which is what leaves marks and dust all the way down.
// The downhill boost takes seconds to build up; it is strong enough to carry a braking car over any ramp.
// The boost is what a player buys most on these levels, so it reaches its full set at level 50, where each step shows.
void TuneCar3D(game::CarParameterManager& upgrades) {
  upgrades.minParameters = {.frictionSlip = 7.5f,
                            .frictionValue = 2,
                            .torque = 260,
                            .accelerationBoost = 10,
                            .flyingBoost = 6,
                            .flyingBoostTime = 1.2f,
                            .jumpBoost = 0.3f};
  upgrades.maxParameters = {.frictionSlip = 2,
                            .frictionValue = 3.2f,
                            .torque = 5400,
                            .accelerationBoost = 12,
                            .flyingBoost = 23,
                            .flyingBoostTime = 1.7f,
                            .jumpBoost = 1.45f};
  upgrades.max200Parameters = {.frictionSlip = 1.8f,
                               .frictionValue = 3.6f,
                               .torque = 6400,
                               .accelerationBoost = 14,
                               .flyingBoost = 24,
                               .flyingBoostTime = 1.75f,
                               .jumpBoost = 1.5f};
  upgrades.tiresUpgradeSteps = 50;
}

}  // namespace content
