#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Makes every lifecycle call on components, and decides when their memory may go. Only the engine uses it.
class Lifecycle {
 public:
  /// While one of these exists new components are not called; the outermost one's end wakes them in creation order.
  class BuildScope {
   public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();
  };

  static void Adopt(Component& component);
  /// Brings the component's calls in line with its switch and its object's.
  static void Refresh(Component& component);
  /// The same for a whole tree whose switch or parent changed.
  static void RefreshTree(SceneObject& root);
  static void LayerChanged(SceneObject& object);
  static void ParentChanged(SceneObject& root);
  static void Broadcast(SceneObject& object, const std::function<void(Component&)>& call);
  /// The living components of the classes that the test accepts, oldest first.
  static std::vector<Component*> ComponentsWhere(bool (*isOfType)(Component*));

  static void RunStarts();
  static void RunPhysicsStep();
  static void RunFrame();
  static void RunLateFrame();
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool hasFocus);
  static void NotifyQuit();

  static void Doom(SceneObject& object);
  static void Doom(Component& component);
  /// Destroys what is due and frees it.
  static void DestroyDoomed();
  /// Destroys and frees all objects of these scenes together.
  static void Empty(const std::vector<Scene*>& scenes);

 private:
  static void PropagateActivity(SceneObject& object, std::vector<Component*>& affected);
  static void RunPhase(Component::Phase phase, void (Component::*call)());
  static void NotifyAll(const std::function<void(Component&)>& call);
  static void Retire(const std::vector<Component*>& components);
  static void DestroyTrees(std::vector<SceneObject*> roots);
  static void Bury(SceneObject& object);
  static void FreeTheDead();
};

}  // namespace engine
