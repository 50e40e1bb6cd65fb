#pragma once

#include <memory>
#include <string>

#include "engine/data/data.h"
#include "engine/math/bounds.h"

namespace engine {
class SceneObject;
}

namespace content {

struct Landscape;

/// A 3D level while it is built.
struct Level3D {
  /// A trigger for the car alone; the caller adds what it does.
  engine::SceneObject& AddZone(std::string name, const engine::Bounds& box) const;

  engine::SceneObject& root;
  std::shared_ptr<const Landscape> land;
  engine::SceneObject* jumpTrigger = nullptr;
};

/// Builds the scene of a level for the 3D car from its file's contents (see docs/levels.md).
Level3D BuildLevel3D(const std::string& file, const engine::Data& level);

}  // namespace content
