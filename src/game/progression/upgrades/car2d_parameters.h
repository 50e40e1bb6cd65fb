#pragma once

#include "engine/math/curve.h"
#include "game/flow/board.h"
#include "game/flow/scene_singleton.h"
#include "game/progression/fwd.h"
#include "game/progression/upgrades/upgrade_levels.h"

namespace game {

class UpgradeButton;

/// The upgrade board of the 2D levels, and what the upgrade levels mean for the 2D car and for the coins.
/// The engine's price follows all engine upgrades, its effect only those bought on the current level.
class Car2DParameters : public Utils::SceneSingleton<Car2DParameters> {
 public:
  static int engineUpgradeIndex() { return UpgradeLevels::Engine(); }
  /// Also raises the current level's own count by one.
  static void SetEngineUpgradeIndex(int value);
  static int engineUpgradeIndexPerLevel() { return UpgradeLevels::EngineOnCurrentLevel(); }
  static int offlineEarningUpgradeIndex() { return UpgradeLevels::OfflineEarning(); }

  /// Scales the level that the car's curves are read at: a remote value on the first level, else 1.
  static float GetUpgradeMultiplier();
  int GetPrice(int level) const;
  // A negative level stands for the current one.
  float GetSpeed(int level = -1) const { return AtEngineLevel(parameterSpeedCurve, level); }
  float GetTorque(int level = -1) const { return AtEngineLevel(parameterTorqueCurve, level); }
  float GetFriction(int level = -1) const { return AtEngineLevel(parameterFrictionCurve, level); }
  float GetStartTimeScale(int level = -1) const { return AtEngineLevel(timeScaleCurve, level); }
  float GetCurrentCoinMultiplier(int level = -1) const;

  /// Hands the current engine level to the 2D car, if there is one.
  void UpdateVehicleUpgrades() const;
  void UpdateBoard();

  // The grants of a watched video.
  void AddVideoEngineReward();
  void AddVideoBonusReward();

  // Values over the upgrade level.
  engine::Curve priceCurve;
  engine::Curve parameterSpeedCurve, parameterTorqueCurve, parameterFrictionCurve;
  engine::Curve coinBonusCurve;
  engine::Curve timeScaleCurve = engine::Curve::Constant(1);

  engine::Ref<HitPointAnim> levelUpAnim;
  engine::Ref<UpgradeButton> engineUpgradeButton, earningsUpgradeButton;

 private:
  void OnCreate() override;
  void OnStart() override { UpdateBoard(); }

  void HandleBoardShow(Board board);
  void EngineUpgradeButtonAction();
  void OfflineEarningsUpgradeButtonAction();
  void ChangeEngineUpgradeButtonVal();
  void ChangeOfflineUpgradeButtonVal();

  static int CurrentEngineLevel();
  static float AtEngineLevel(const engine::Curve& curve, int level);
};

}  // namespace game
