#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace GameCore::Utils {

/// Builds one of the built-in templates under its own object on its next frame, and reports on the frame after.
class PrefabLoader : public engine::Component {
 public:
  using Completion = std::function<void(engine::SceneObject& created)>;
  using Failure = std::function<void()>;

  virtual const std::string& PrefabPath() const { return prefabPath; }
  void SetPrefabPath(std::string path) { prefabPath = std::move(path); }

  /// Ignored from the start of a load until Unload.
  void Load(Completion onComplete = {}, Failure onFail = {});
  /// Drops a load in progress and destroys what was loaded.
  void Unload();

  engine::SceneObject* LoadedObject() const { return loadedObject; }
  bool IsLoading() const { return state == State::Loading; }
  bool IsLoaded() const { return state == State::Loaded; }
  float LoadingProgress() const { return IsLoaded() ? 1 : 0; }

 private:
  enum class State { Idle, Loading, Loaded };

  void OnFrame() override;
  void Report();

  std::string prefabPath, requestedPath;
  State state = State::Idle;
  bool callPending = false;
  engine::Ref<engine::SceneObject> loadedObject;
  Completion completion;
  Failure failure;
};

}  // namespace GameCore::Utils
