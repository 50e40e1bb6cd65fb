#include "content/tuning/economy.h"

#include "game/progression/live_ops/live_ops_manager.h"
#include "game/progression/upgrades/car2d_parameters.h"
#include "game/progression/upgrades/car_parameter_manager.h"

namespace content {

using engine::Curve;

namespace {

/// Coins over the upgrade level. It keeps just under what a run pays a player who buys both kinds of upgrade.
Curve Prices() { return Curve::Polyline({{0, 150}, {10, 450}, {30, 1250}, {60, 2750}, {100, 5550}, {200, 15550}}); }

/// The share of a run's reward that is paid on top. It also sets the cap on offline earnings, so it starts above 0.
Curve Bonus() { return Curve::Linear(0, 0.25f, 200, 10.25f); }

}  // namespace

void SetEconomy(game::Car2DParameters& upgrades) {
  upgrades.priceCurve = Prices();
  upgrades.coinBonusCurve = Bonus();
}

void SetEconomy(game::CarParameterManager& upgrades) {
  upgrades.priceCurve = Prices();
  upgrades.minParameters.coinsMultiplier = Bonus().Evaluate(0);
  upgrades.maxParameters.coinsMultiplier = Bonus().Evaluate(100);
  upgrades.max200Parameters.coinsMultiplier = Bonus().Evaluate(200);
}

void SetMissions(game::LiveOpsManager& liveOps) {
  liveOps.missionsParameters = {{.engineUpgrade = 2, .boostUpgrade = 2, .rewardValue = 500},
                                {.engineUpgrade = 6, .boostUpgrade = 6, .rewardValue = 750},
                                {.engineUpgrade = 10, .boostUpgrade = 10, .rewardValue = 1200}};
}

}  // namespace content
