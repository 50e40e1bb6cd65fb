#pragma once

#include "engine/scene/scenes.h"

namespace Utils {

/// The base of a component that exists once in the loaded scenes. The instance is cached, and searched for again
/// once the cached one has been destroyed.
template <class T>
class SceneSingleton : public engine::Component {
 public:
  /// None when no scene has one.
  static T* Instance() {
    if (!instance) instance = engine::Scenes::Find<T>();
    return instance;
  }
  static bool IsInstanceExists() { return Instance() != nullptr; }

 protected:
  /// An override calls this too, so that the instance is known even after its object has been switched off.
  void OnCreate() override {
    if (!instance) instance = static_cast<T*>(this);
  }

  static inline engine::Ref<T> instance;
};

/// The same for a plain object, made when it is first asked for.
template <class T>
class Singleton {
 public:
  static T* Instance() {
    static T instance;
    return &instance;
  }
};

}  // namespace Utils
