#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;

/// Switches those of the objects that still exist.
inline void SetActive(const ObjectList& objects, bool active) {
  for (engine::SceneObject* object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace game
