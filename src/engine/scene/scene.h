/*
 * Owns objects through a map keyed by address and lists the parentless ones in roots, while
 * Lifecycle and SceneObject do the changing through friendship.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// A loaded scene: the owner of its objects.
class Scene : public Tracked {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  const std::vector<SceneObject*>& Roots() const { return roots; }

 private:
  friend class Lifecycle;
  friend class SceneObject;

  SceneObject& NewObject(std::string objectName);
  void Own(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> Release(SceneObject& object);

  std::string name;
  std::vector<SceneObject*> roots;
  // Holds objects at any depth, so an owner can be looked up from a plain reference.
  std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
};

}  // namespace engine
