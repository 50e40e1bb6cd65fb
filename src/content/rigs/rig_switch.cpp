/*
 * Picks the 2D or 3D rig by the selected level's scene name and switches an object on or off to
 * match, at its start and again after each level load.
 */
#include "content/rigs/rig_switch.h"

#include "content/levels/level_catalog.h"
#include "engine/render/camera.h"
#include "game/flow/game_manager.h"
#include "game/progression/levels/level_select_controller.h"

using game::LevelSelectController;

namespace content {

Rig RigSwitch::Current() {
  const LevelSelectController* levels = LevelSelectController::Instance();
  // With no level controller the answer is Car3D.
  return levels && LevelCatalog::Is2D(levels->CurrentSelectedLevel().sceneName) ? Rig::Car2D : Rig::Car3D;
}

void RigSwitch::Apply() {
  Object().SetActive(Current() == rig);
  game::GameManager* manager = game::GameManager::Instance();
  // A rig that is parked must not hand over its camera, or it would replace that of the active
  // one.
  if (!Object().ActiveSelf() || !manager) return;
  for (engine::Camera* camera : Object().GetAllInChildren<engine::Camera>()) {
    if (camera->isMain) manager->cam = camera;
  }
}

void RigSwitch::OnCreate() {
  // Subscribed at creation and not on activation, because a parked object has to hear of the next
  // level to come back.
  LevelSelectController::LevelLoadedEvent.Add(this, [this](const auto&...) { Apply(); });
}

}  // namespace content
