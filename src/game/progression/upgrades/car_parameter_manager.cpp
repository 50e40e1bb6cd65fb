/*
 * Sells engine, tires and earnings upgrades on the 3D board and keeps currentParameters, the car's
 * values worked out from the levels. Coin purchases and video grants meet in the Change methods,
 * which store the new level and then call FinishUpgrade to recompute the parameters, redraw the
 * board and celebrate. In the live-ops mode the mission's levels replace the player's for engine
 * and tires, while the board still shows and sells the stored ones.
 */
#include "game/progression/upgrades/car_parameter_manager.h"

#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/progression/labels.h"
#include "game/progression/live_ops/live_ops_manager.h"
#include "game/progression/upgrades/upgrade_button.h"
#include "game/progression/upgrades/upgrade_shop.h"
#include "game/progression/wallet/coin_math.h"

using namespace engine;

namespace game {
namespace {

using EventType = EventManager::EventType;

/// The level from which the parameters head for `max200Parameters`, and how many levels that takes.
constexpr int UpperRangeStart = 100, UpperRangeLength = 100;

bool Sell(UpgradeButton& button, int level, BonusType video) {
  return upgrade_shop::Sell(button, level, video, UpgradeBoard::Car3D);
}

}  // namespace

void CarParameterManager::OnCreate() {
  SceneSingleton::OnCreate();
  engineUpgradeButton->OnButtonAction.Add(this, &CarParameterManager::EngineUpgradeButtonAction);
  tiresUpgradeButton->OnButtonAction.Add(this, &CarParameterManager::TiresUpgradeButtonAction);
  offlineEarningsUpgradeButton->OnButtonAction.Add(this, &CarParameterManager::OfflineEarningsUpgradeButtonAction);
  BoardManager::Instance()->OnBoardShow.Add(this, &CarParameterManager::HandleBoardShow);
  // The callback refreshes only the board; currentParameters changes through
  // UpdateCurrentCarParameters.
  upgrade_shop::KeepRefreshed(*this, [this] { UpdateBoard(); });
}

void CarParameterManager::OnStart() {
  UpdateBoard();
  UpdateCurrentCarParameters();
}

void CarParameterManager::HandleBoardShow(Board board) {
  // The flag is static, so it outlives a scene reload: the controls are hidden here at most once
  // per launch of the app, and only while no attempt has been made.
  if (board == Board::playMenu && appStart && GameManager::AttemptsCounter() == 0) ButtonsFix();
}

void CarParameterManager::ButtonsFix() {
  appStart = false;
  upgrade_shop::HideControlsBeforeFirstRun();
}

// currentParameters is a computed copy, so this has to run again after a stored level or the mode
// changes, or the car and the coin multiplier keep the old values.
void CarParameterManager::UpdateCurrentCarParameters() {
  int engineLevel = engineUpgradeIndex(), tiresLevel = tiresUpgradeIndex();
  if (GameManager::liveOps) {
    LiveOpsManager& missions = *LiveOpsManager::Instance();
    // Has to come before the reads below, which take the levels from the mission it selects.
    missions.InitMissions(false);
    engineLevel = missions.currentParameters.engineUpgrade;
    tiresLevel = missions.currentParameters.boostUpgrade;
  }
  for (const auto field : {&CarParameters::torque, &CarParameters::jumpBoost, &CarParameters::accelerationBoost}) {
    Interpolate(field, engineLevel, engineUpgradeSteps);
  }
  for (const auto field : {&CarParameters::frictionSlip, &CarParameters::frictionValue, &CarParameters::flyingBoost,
                           &CarParameters::flyingBoostTime}) {
    Interpolate(field, tiresLevel, tiresUpgradeSteps);
  }
  // Earnings and the start time scale follow the player's stored levels even during a mission.
  Interpolate(&CarParameters::coinsMultiplier, offlineEarningUpgradeIndex(), offlineEarningsUpgradeSteps);
  currentParameters.startTimeScale = timeScaleCurve.Evaluate(engineUpgradeIndex());
}

// Works on one field at a time through a member pointer, so the fields share the same two-part
// line. Up to level 100 it runs from min to max: with 100 steps, level 25 lies a quarter of the
// way, so 10 and 30 give 15. Above that it runs from max to max200: level 150 lies halfway.
void CarParameterManager::Interpolate(float CarParameters::*field, int level, int steps) {
  if (level <= UpperRangeStart) {
    // The cast keeps the division in floats; in integers 25 / 100 would be 0. `steps` must not be
    // zero.
    currentParameters.*field = Lerp(minParameters.*field, maxParameters.*field, static_cast<float>(level) / steps);
  } else {
    const float share = static_cast<float>(level - UpperRangeStart) / UpperRangeLength;
    currentParameters.*field = Lerp(maxParameters.*field, max200Parameters.*field, share);
  }
}

void CarParameterManager::UpdateBoard() {
  ShowNumber(engineVal, engineUpgradeIndex());
  ShowNumber(tiresVal, tiresUpgradeIndex());
  ShowNumber(offlineEarningVal, offlineEarningUpgradeIndex());
  // The three upgrades share one price curve, each read at its own stored level, so equal levels
  // cost the same.
  const auto offer = [this](UpgradeButton& button, int level) {
    return upgrade_shop::Offer{button, level, RoundToInt(priceCurve.Evaluate(level))};
  };
  upgrade_shop::ShowOffers({offer(*engineUpgradeButton, engineUpgradeIndex()),
                            offer(*tiresUpgradeButton, tiresUpgradeIndex()),
                            offer(*offlineEarningsUpgradeButton, offlineEarningUpgradeIndex())});
}

void CarParameterManager::ChangeEngineVal(int delta) {
  // The sum saturates before the cap is applied, so a huge delta ends at MaxUpgradesLevels instead
  // of overflowing first.
  UpgradeLevels::SetEngine(std::min(SaturatedSum(engineUpgradeIndex(), delta), UpgradeLevels::MaxUpgradesLevels));
  FinishUpgrade(*engineUpgradeButton);
}

void CarParameterManager::ChangeTiresVal(int delta) {
  UpgradeLevels::SetTires(SaturatedSum(tiresUpgradeIndex(), delta));
  FinishUpgrade(*tiresUpgradeButton);
}

void CarParameterManager::ChangeOfflineEarningVal(int delta) {
  UpgradeLevels::SetOfflineEarning(SaturatedSum(offlineEarningUpgradeIndex(), delta));
  FinishUpgrade(*offlineEarningsUpgradeButton);
}

// Call it after the new level is stored, since both updates read the levels back from
// UpgradeLevels.
void CarParameterManager::FinishUpgrade(const UpgradeButton& button) {
  UpdateCurrentCarParameters();
  UpdateBoard();
  upgrade_shop::Celebrate(*levelUpAnim, button);
}

void CarParameterManager::EngineUpgradeButtonAction() {
  // Sell gets the level before the upgrade, the same one UpdateBoard priced the offer at. On false
  // the level stays and nothing is reported.
  if (!Sell(*engineUpgradeButton, engineUpgradeIndex(), BonusType::upgrade_engine)) return;
  ChangeEngineVal(1);
  upgrade_shop::Report(EventType::UPGRADE_ENGINE_FOR_COINS, engineUpgradeIndex());
}

void CarParameterManager::TiresUpgradeButtonAction() {
  if (!Sell(*tiresUpgradeButton, tiresUpgradeIndex(), BonusType::upgrade_boost)) return;
  ChangeTiresVal(1);
  upgrade_shop::Report(EventType::UPGRADE_BOOST_FOR_COINS, tiresUpgradeIndex());
}

void CarParameterManager::OfflineEarningsUpgradeButtonAction() {
  if (!Sell(*offlineEarningsUpgradeButton, offlineEarningUpgradeIndex(), BonusType::upgrade_bonus)) return;
  ChangeOfflineEarningVal(1);
  upgrade_shop::Report(EventType::UPGRADE_BONUS_FOR_COINS, offlineEarningUpgradeIndex());
}

void CarParameterManager::AddVideoEngineReward() {
  ChangeEngineVal(1);
  // Comes after the change, so the reported level is the new one: a grant at level 7 reports 8.
  upgrade_shop::Report(EventType::UPGRADE_ENGINE_FOR_VIDEO, engineUpgradeIndex());
}

void CarParameterManager::AddVideoBoostReward() {
  ChangeTiresVal(1);
  upgrade_shop::Report(EventType::UPGRADE_BOOST_FOR_VIDEO, tiresUpgradeIndex());
}

void CarParameterManager::AddVideoBonusReward() {
  ChangeOfflineEarningVal(1);
  upgrade_shop::Report(EventType::UPGRADE_BONUS_FOR_VIDEO, offlineEarningUpgradeIndex());
}

}  // namespace game
