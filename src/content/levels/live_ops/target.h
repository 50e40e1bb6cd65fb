#pragma once

#include "content/levels/level3d/landscape.h"

namespace engine {
class SceneObject;
}

namespace content {

/// Builds a mission's "target": a bullseye of shards on its stand, and the slow-motion zone around it.
void AddTarget(engine::SceneObject& mission, const engine::Data& target, const Landscape& land);

}  // namespace content
