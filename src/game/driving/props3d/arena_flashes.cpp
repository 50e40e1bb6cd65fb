/*
 * Collects and hides the children at first, then from the gameplay start lights one random child
 * for each interval.
 */
#include "game/driving/props3d/arena_flashes.h"

#include "engine/math/random.h"
#include "game/flow/game_manager.h"

namespace game {

using namespace engine;

void ArenaFlashes::OnStart() {
  for (SceneObject* child : Object().Children()) {
    childsObjs.push_back(child);
    child->SetActive(false);
  }
  GameManager::Instance()->OnGameplayStart.Add(this, [this] { StartRoutine(Flash()); });
}

Routine ArenaFlashes::Flash() {
  while (!childsObjs.empty()) {
    // The same child can be drawn twice in a row, and then stays lit without a pause.
    const Ref<SceneObject> light = childsObjs[Random::Range(0, static_cast<int>(childsObjs.size()))];
    light->SetActive(true);
    co_await Seconds{flashInterval};
    light->SetActive(false);
  }
}

}  // namespace game
