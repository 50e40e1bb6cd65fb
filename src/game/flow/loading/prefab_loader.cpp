/*
 * Spreads the creation of an object over frames: Load notes the request, one OnFrame instantiates
 * the template, and the next reports the outcome through a callback.
 */
#include "game/flow/loading/prefab_loader.h"

#include "engine/scene/templates.h"
#include "engine/support/console.h"

namespace GameCore::Utils {

using namespace engine;

void PrefabLoader::Load(Completion onComplete, Failure onFail) {
  // A call while loading or loaded is dropped together with its callbacks.
  if (state != State::Idle) return;
  if (PrefabPath().empty()) {
    Console::Error("There isn't any object: " + PrefabPath());
    if (onFail) onFail();
    return;
  }
  requestedPath = PrefabPath();
  completion = std::move(onComplete);
  failure = std::move(onFail);
  callPending = true;
  state = State::Loading;
  SetEnabled(true);
}

void PrefabLoader::Unload() {
  SetEnabled(false);
  state = State::Idle;
  // Cancelling a pending load calls neither callback.
  callPending = false;
  completion = {};
  failure = {};
  if (SceneObject* object = std::exchange(loadedObject, nullptr)) object->Destroy();
}

void PrefabLoader::OnFrame() {
  if (IsLoading()) {
    state = State::Loaded;
    if (const Template* build = Templates::Find(requestedPath))
      loadedObject = SceneObject::Instantiate(*build, &Object());
  } else if (callPending) {
    Report();
  }
}

void PrefabLoader::Report() {
  SetEnabled(false);
  callPending = false;
  // Taken out of the members first, since a callback may call Unload, which clears them.
  const Completion onComplete = std::exchange(completion, {});
  const Failure onFail = std::exchange(failure, {});
  if (loadedObject) {
    if (onComplete) onComplete(*loadedObject);
  } else {
    if (onFail) onFail();
    // Returns the state to Idle, so a later Load can try again.
    Unload();
  }
}

}  // namespace GameCore::Utils
