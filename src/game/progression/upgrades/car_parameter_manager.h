#pragma once

#include "engine/math/curve.h"
#include "game/flow/board.h"
#include "game/flow/scene_singleton.h"
#include "game/progression/fwd.h"
#include "game/progression/upgrades/car_parameters.h"
#include "game/progression/upgrades/upgrade_levels.h"

namespace game {

class UpgradeButton;

/// The upgrade board of the 3D levels, and the 3D car's parameters at the player's levels or a live-ops mission's.
class CarParameterManager : public Utils::SceneSingleton<CarParameterManager> {
 public:
  using CarParameters = game::CarParameters;

  static int engineUpgradeIndex() { return UpgradeLevels::Engine(); }
  static int tiresUpgradeIndex() { return UpgradeLevels::Tires(); }
  static int offlineEarningUpgradeIndex() { return UpgradeLevels::OfflineEarning(); }

  float GetCurrentCoinMultiplier() const { return currentParameters.coinsMultiplier; }
  float GetStartTimeScale() const { return currentParameters.startTimeScale; }

  /// In the live-ops mode this also selects the mission.
  void UpdateCurrentCarParameters();
  void UpdateBoard();

  void ChangeEngineVal(int delta);
  void ChangeTiresVal(int delta);
  void ChangeOfflineEarningVal(int delta);
  // One level up or down.
  void ChangeEngineVal(bool up) { ChangeEngineVal(up ? 1 : -1); }
  void ChangeTiresVal(bool up) { ChangeTiresVal(up ? 1 : -1); }
  void ChangeOfflineEarningVal(bool up) { ChangeOfflineEarningVal(up ? 1 : -1); }

  // The grants of a watched video.
  void AddVideoEngineReward();
  void AddVideoBoostReward();
  void AddVideoBonusReward();

  CarParameters currentParameters;

  /// At levels 0, 100 and 200; straight lines between them.
  CarParameters minParameters, maxParameters, max200Parameters;
  // The level at which each upgrade reaches `maxParameters`.
  int engineUpgradeSteps = 100;
  int tiresUpgradeSteps = 100;
  int offlineEarningsUpgradeSteps = 100;
  engine::Curve priceCurve;
  engine::Curve timeScaleCurve = engine::Curve::Constant(1);

  engine::Ref<UpgradeButton> engineUpgradeButton, tiresUpgradeButton, offlineEarningsUpgradeButton;
  engine::Ref<engine::ui::Text> engineVal, tiresVal, offlineEarningVal;  ///< Optional: the stored levels.
  engine::Ref<HitPointAnim> levelUpAnim;

 private:
  void OnCreate() override;
  void OnStart() override;

  void HandleBoardShow(Board board);
  void ButtonsFix();
  void EngineUpgradeButtonAction();
  void TiresUpgradeButtonAction();
  void OfflineEarningsUpgradeButtonAction();
  void FinishUpgrade(const UpgradeButton& button);
  void Interpolate(float CarParameters::*field, int level, int steps);

  static inline bool appStart = true;
};

}  // namespace game
