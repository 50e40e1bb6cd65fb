#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {

enum class LoadMode {
  Single,   ///< Replaces every loaded scene; only kept objects stay.
  Additive  ///< Stands beside the loaded scenes.
};

/// The loaded scenes, the loading of others, and searches through them all.
class Scenes {
 public:
  /// The builder makes the scene's roots with SceneObject::Create. If it throws, the error is logged and nothing loads.
  static void Register(std::string name, std::function<void()> build);

  /// Takes effect at the start of the next frame. An unknown name is logged and loads nothing.
  static void Load(std::string name, LoadMode mode = LoadMode::Single);
  /// Takes effect at the start of the next frame, in order with the loads. Does nothing for a scene that is not loaded.
  static void Unload(std::string name);
  static bool HasPendingLoads();

  /// The loaded scene of that name, or none.
  static Scene* Named(std::string_view name);
  /// Where a new root goes: the scene being built, or else the last one loaded in single mode.
  static Scene& Current();
  /// The home of the objects that survive loads.
  static Scene& Kept();

  /// The oldest T on an active object, or none.
  template <class T>
  static T* Find() {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }
  /// Every T on an active object (or on any), oldest first.
  template <class T>
  static std::vector<T*> FindAll(Include include = Include::Active) {
    std::vector<T*> found;
    const auto isMatch = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
    for (Component* component : ComponentsWhere(isMatch, include)) found.push_back(dynamic_cast<T*>(component));
    return found;
  }
  /// The first active object of that name, or none.
  static SceneObject* FindObject(std::string_view name);

  // The engine's own steps.
  static void ApplyPendingLoads();
  static void UnloadEverything();

 private:
  static std::vector<Component*> ComponentsWhere(bool (*isOfType)(Component*), Include include);
};

}  // namespace engine
