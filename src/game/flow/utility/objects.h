#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;

/// Switches an object that a scene may leave out.
inline void SetActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

/// Switches those of the objects that still exist.
inline void SetActive(const ObjectList& objects, bool active) {
  for (engine::SceneObject* object : objects) SetActive(object, active);
}

}  // namespace game
