#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace GameCore::Utils {

/// Loads a scene and, a frame later, hands its root objects to the caller. One for the whole process.
class SceneLoader : public engine::Component {
 public:
  using Success = std::function<void(const std::vector<engine::SceneObject*>& roots)>;
  using Failure = std::function<void()>;

  /// Makes the loader when there is none.
  static SceneLoader* Instance();

  /// The last scene asked for; empty after a failed load.
  const std::string& LoadedScene() const { return sceneName; }
  void UnloadCurrentScene();

  /// A scene without objects counts as a failure. The loader outlives the caller, so callbacks should hold Refs.
  /// A later request replaces one that has not been answered yet.
  void LoadScene(std::string name, Success onSuccess, Failure onFail, bool additive);
  /// The same, answered a frame after the engine has finished loading.
  void LoadSceneAsync(std::string name, Success onSuccess, Failure onFail, bool additive);

 private:
  void Request(std::string name, Success onSuccess, Failure onFail, bool additive);
  engine::Routine CheckScene();
  engine::Routine CheckSceneWhenLoaded();

  std::string sceneName;
  Success actionOnSuccess;
  Failure actionOnFail;
};

}  // namespace GameCore::Utils
