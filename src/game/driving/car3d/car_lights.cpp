/*
 * Hides the lights at creation, then at the start of gameplay either shows them or detaches them
 * from the car.
 */
#include "game/driving/car3d/car_lights.h"

#include "game/flow/game_manager.h"
#include "game/flow/graphics/quality_manager.h"
#include "game/progression/levels/level_select_controller.h"

namespace game {

void CarLights::OnCreate() {
  GameManager::Instance()->OnGameplayStart.Add(this, &CarLights::HandleGameplayStart);
  Object().SetActive(false);
}

void CarLights::HandleGameplayStart() {
  const size_t level = LevelSelectController::Instance()->CurrentSelectedLevelIndex();
  // A level beyond the end of the list counts as not chosen.
  if (level < enableLightsOnLevelID.size() && enableLightsOnLevelID[level] && QualityManager::Instance()->HqEnabled()) {
    Object().SetActive(true);
  } else {
    // Still inactive, and no longer found among the car's children.
    Object().SetParent(nullptr);
  }
}

}  // namespace game
