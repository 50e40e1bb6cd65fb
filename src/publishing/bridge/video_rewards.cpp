/*
 * Routes the outcome of a rewarded video to the scene component that handles its bonus. The two
 * switches match a bonus to a member function, and Tell looks up the component's instance and
 * calls it. Nothing is stored here, so an outcome whose component is absent at that moment is not
 * delivered later.
 */
#include "publishing/bridge/video_rewards.h"

#include "engine/support/console.h"
#include "framework/utility/format.h"
#include "game/progression/cars/new_car_counter_manager.h"
#include "game/progression/levels/level_select_controller.h"
#include "game/progression/live_ops/live_ops_result_screen_controller.h"
#include "game/progression/live_ops/live_ops_timer.h"
#include "game/progression/results/result_screen_manager.h"
#include "game/progression/upgrades/car2d_parameters.h"
#include "game/progression/upgrades/car_parameter_manager.h"
#include "game/progression/wallet/offline_earnings_manager.h"

namespace game {
namespace {

// Owner is deduced from the member pointer, so a case names just the method and the matching
// instance is looked up here. When an owner exists, the return leaves before the warning.
template <class Owner>
void Tell(BonusType bonus, void (Owner::*outcome)()) {
  if (Owner* owner = Owner::Instance()) return (owner->*outcome)();
  engine::Console::Warning(
      Halvory::Format("Nothing in the scene takes the outcome of the video for {0}", NameOf(bonus)));
}

}  // namespace

void PayVideoReward(BonusType bonus, UpgradeBoard board) {
  // The board matters for upgrade_engine and upgrade_bonus alone, where any value but Car3D goes
  // to Car2DParameters. upgrade_boost goes to CarParameterManager whatever the board.
  const bool is3D = board == UpgradeBoard::Car3D;
  switch (bonus) {
    case BonusType::result_page_multiplier:
      return Tell(bonus, &ResultScreenManager::AddVideoReward);
    case BonusType::upgrade_engine:
      return is3D ? Tell(bonus, &CarParameterManager::AddVideoEngineReward)
                  : Tell(bonus, &Car2DParameters::AddVideoEngineReward);
    case BonusType::upgrade_boost:
      return Tell(bonus, &CarParameterManager::AddVideoBoostReward);
    case BonusType::upgrade_bonus:
      return is3D ? Tell(bonus, &CarParameterManager::AddVideoBonusReward)
                  : Tell(bonus, &Car2DParameters::AddVideoBonusReward);
    case BonusType::offline_earnings_multiplier:
      return Tell(bonus, &OfflineEarningsManager::AddVideoReward);
    case BonusType::try_car:
      return Tell(bonus, &NewCarCounterManager::UnlockCarByWatchingVideo);
    case BonusType::live_ops_result_multiplier:
      return Tell(bonus, &LiveOpsResultScreenController::AddVideoReward);
    case BonusType::live_ops_unlocked:
      return Tell(bonus, &LiveOpsTimer::UnlockLiveOpsForVideo);
    case BonusType::try_level:
      return Tell(bonus, &LevelSelectController::UnlockLevelByVideo);
    // With none listed and no default, a compiler that checks enum switches can point out a bonus
    // added without a case.
    case BonusType::none:
      return;
  }
}

void CancelVideoReward(BonusType bonus) {
  switch (bonus) {
    case BonusType::result_page_multiplier:
      return Tell(bonus, &ResultScreenManager::VideoAdCancelOrFail);
    case BonusType::offline_earnings_multiplier:
      return Tell(bonus, &OfflineEarningsManager::VideoAdCancelOrFail);
    case BonusType::try_car:
      return Tell(bonus, &NewCarCounterManager::CancelUnlockingCarByVideo);
    case BonusType::live_ops_result_multiplier:
      return Tell(bonus, &LiveOpsResultScreenController::VideoAdCancelOrFail);
    case BonusType::try_level:
      return Tell(bonus, &LevelSelectController::CancelUnlockLevelByVideo);
    // The upgrades, live_ops_unlocked and none end here with no call and no warning. A new bonus
    // does too, so one whose owner must hear of a cancelled video needs its own case.
    default:
      return;
  }
}

}  // namespace game
