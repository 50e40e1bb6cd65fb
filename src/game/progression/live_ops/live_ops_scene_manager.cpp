/*
 * Switches on one variant, and one mission inside it, as the indices stored by LiveOpsManager say.
 */
#include "game/progression/live_ops/live_ops_scene_manager.h"

#include "game/progression/live_ops/live_ops_manager.h"

namespace game {

void LiveOpsSceneManager::OnStart() {
  const std::vector<engine::SceneObject*>& variants = variantParent->Children();
  if (variants.empty()) return;
  // Variants repeat: with 4 of them, a count of 5 picks child 1.
  engine::SceneObject& variant = *variants[LiveOpsManager::variantIndex() % variants.size()];
  variant.SetActive(true);
  variant.Children().at(LiveOpsManager::missionIndex())->SetActive(true);
}

}  // namespace game
