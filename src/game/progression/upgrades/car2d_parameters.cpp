/*
 * Sells engine and earnings upgrades on the 2D board and reads the car's and coins' values from
 * curves over the upgrade levels. A button press goes through upgrade_shop::Sell, and a watched
 * video skips that step; both then raise the stored level, refresh the board, celebrate and
 * report. The levels live in UpgradeLevels, so the getters follow a change at once, while the car
 * gets its level only through UpdateVehicleUpgrades.
 */
#include "game/progression/upgrades/car2d_parameters.h"

#include "game/driving/car2d/car_controller.h"
#include "game/flow/board_manager.h"
#include "game/progression/levels/level_select_controller.h"
#include "game/progression/upgrades/upgrade_button.h"
#include "game/progression/upgrades/upgrade_shop.h"
#include "game/progression/wallet/coin_math.h"
#include "publishing/bridge/remote_value_controller.h"

using namespace engine;

namespace game {
namespace {

using EventType = EventManager::EventType;

constexpr const char* MULTIPLIER_LEVEL_0 = "_GAME_UPGRADE_MULTIPLIER_LEVEL_0";

}  // namespace

void Car2DParameters::OnCreate() {
  SceneSingleton::OnCreate();
  engineUpgradeButton->OnButtonAction.Add(this, &Car2DParameters::EngineUpgradeButtonAction);
  earningsUpgradeButton->OnButtonAction.Add(this, &Car2DParameters::OfflineEarningsUpgradeButtonAction);
  BoardManager::Instance()->OnBoardShow.Add(this, &Car2DParameters::HandleBoardShow);
  upgrade_shop::KeepRefreshed(*this, [this] { UpdateBoard(); });
}

void Car2DParameters::HandleBoardShow(Board board) {
  if (board == Board::playMenu) upgrade_shop::HideControlsBeforeFirstRun();
}

void Car2DParameters::SetEngineUpgradeIndex(int value) {
  UpgradeLevels::SetEngine(value);
  UpgradeLevels::SetEngineOnCurrentLevel(engineUpgradeIndexPerLevel() + 1);
}

// With a remote value of 1.5, level 4 on the first level reads the curves at 6; on other levels it
// reads them at 4.
float Car2DParameters::GetUpgradeMultiplier() {
  if (LevelSelectController::CurrentLevelIndex() != 0) return 1;
  return Utils::RemoteValueController::GetParameter(MULTIPLIER_LEVEL_0, 1.f);
}

int Car2DParameters::GetPrice(int level) const { return RoundToInt(priceCurve.Evaluate(level)); }

// The earnings level is used as it is, without GetUpgradeMultiplier.
float Car2DParameters::GetCurrentCoinMultiplier(int level) const {
  return coinBonusCurve.Evaluate(level < 0 ? offlineEarningUpgradeIndex() : level);
}

// Upgrades bought on this level count on top of the level's predefined engine: 3 bought and 5
// predefined give 8.
int Car2DParameters::CurrentEngineLevel() {
  return engineUpgradeIndexPerLevel() + LevelSelectController::Instance()->PredefinedEngineLevel();
}

float Car2DParameters::AtEngineLevel(const Curve& curve, int level) {
  return curve.Evaluate(GetUpgradeMultiplier() * (level < 0 ? CurrentEngineLevel() : level));
}

// Passes the unscaled level. AtEngineLevel applies the multiplier to explicit levels too, so a
// level scaled here and handed to a getter would be multiplied twice.
void Car2DParameters::UpdateVehicleUpgrades() const {
  if (CarController* car = CarController::Instance()) car->SetVehicleParameters(CurrentEngineLevel());
}

// The engine button shows the current level's own count but is priced by the total: with 3 bought
// here and 12 overall, it offers level 3 at the price for 12.
void Car2DParameters::UpdateBoard() {
  upgrade_shop::ShowOffers({
      {*engineUpgradeButton, engineUpgradeIndexPerLevel(), GetPrice(engineUpgradeIndex())},
      {*earningsUpgradeButton, offlineEarningUpgradeIndex(), GetPrice(offlineEarningUpgradeIndex())},
  });
}

void Car2DParameters::EngineUpgradeButtonAction() {
  const int level = engineUpgradeIndexPerLevel();
  // When Sell returns false, no level is raised and nothing is reported here.
  if (!upgrade_shop::Sell(*engineUpgradeButton, level, BonusType::upgrade_engine, UpgradeBoard::Car2D)) return;
  ChangeEngineUpgradeButtonVal();
  // Read again after the raise, so the report carries the new total.
  upgrade_shop::Report(EventType::UPGRADE_ENGINE_FOR_COINS, engineUpgradeIndex());
}

void Car2DParameters::OfflineEarningsUpgradeButtonAction() {
  const int level = offlineEarningUpgradeIndex();
  if (!upgrade_shop::Sell(*earningsUpgradeButton, level, BonusType::upgrade_bonus, UpgradeBoard::Car2D)) return;
  ChangeOfflineUpgradeButtonVal();
  upgrade_shop::Report(EventType::UPGRADE_BONUS_FOR_COINS, offlineEarningUpgradeIndex());
}

void Car2DParameters::AddVideoEngineReward() {
  ChangeEngineUpgradeButtonVal();
  upgrade_shop::Report(EventType::UPGRADE_ENGINE_FOR_VIDEO, engineUpgradeIndex());
}

void Car2DParameters::AddVideoBonusReward() {
  ChangeOfflineUpgradeButtonVal();
  upgrade_shop::Report(EventType::UPGRADE_BONUS_FOR_VIDEO, offlineEarningUpgradeIndex());
}

void Car2DParameters::ChangeEngineUpgradeButtonVal() {
  // The total saturates at the largest int instead of wrapping round to a negative level.
  SetEngineUpgradeIndex(SaturatedSum(engineUpgradeIndex(), 1));
  UpdateBoard();
  upgrade_shop::Celebrate(*levelUpAnim, *engineUpgradeButton);
}

void Car2DParameters::ChangeOfflineUpgradeButtonVal() {
  UpgradeLevels::SetOfflineEarning(offlineEarningUpgradeIndex() + 1);
  UpdateBoard();
  upgrade_shop::Celebrate(*levelUpAnim, *earningsUpgradeButton);
}

}  // namespace game
