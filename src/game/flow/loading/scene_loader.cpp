/*
 * Both load calls store one request, start the load and leave a routine to look the scene up by
 * name and answer with one callback. The name and callbacks are single fields, so one request at
 * most is waiting.
 */
#include "game/flow/loading/scene_loader.h"

#include "engine/scene/scenes.h"

namespace GameCore::Utils {

using namespace engine;

SceneLoader* SceneLoader::Instance() {
  static Ref<SceneLoader> instance;
  // The Ref turns null once the loader is destroyed, so the search runs again before a new one is
  // made.
  if (!instance) instance = Scenes::Find<SceneLoader>();
  if (!instance) {
    SceneObject& object = SceneObject::Create("SceneLoader");
    object.KeepAcrossLoads();
    instance = object.Add<SceneLoader>();
  }
  return instance;
}

void SceneLoader::UnloadCurrentScene() {
  if (!sceneName.empty()) Scenes::Unload(sceneName);
}

void SceneLoader::LoadScene(std::string name, Success onSuccess, Failure onFail, bool additive) {
  Request(std::move(name), std::move(onSuccess), std::move(onFail), additive);
  StartRoutine(CheckScene());
}

void SceneLoader::LoadSceneAsync(std::string name, Success onSuccess, Failure onFail, bool additive) {
  Request(std::move(name), std::move(onSuccess), std::move(onFail), additive);
  StartRoutine(CheckSceneWhenLoaded());
}

void SceneLoader::Request(std::string name, Success onSuccess, Failure onFail, bool additive) {
  // Must come before the fields change: a routine still waiting would otherwise answer the old
  // request with the new callbacks. The replaced callbacks are dropped uncalled.
  StopAllRoutines();
  sceneName = std::move(name);
  actionOnSuccess = std::move(onSuccess);
  actionOnFail = std::move(onFail);
  Scenes::Load(sceneName, additive ? LoadMode::Additive : LoadMode::Single);
}

Routine SceneLoader::CheckScene() {
  co_await NextFrame{};
  // Emptied before the call, so a callback that requests another scene can store its own callbacks
  // here.
  const Success onSuccess = std::exchange(actionOnSuccess, {});
  const Failure onFail = std::exchange(actionOnFail, {});
  const Scene* scene = Scenes::Named(sceneName);
  if (scene && !scene->Roots().empty()) {
    if (onSuccess) onSuccess(std::vector(scene->Roots()));
  } else {
    sceneName.clear();
    if (onFail) onFail();
  }
}

Routine SceneLoader::CheckSceneWhenLoaded() {
  while (Scenes::HasPendingLoads()) co_await NextFrame{};
  co_await CheckScene();
}

}  // namespace GameCore::Utils
