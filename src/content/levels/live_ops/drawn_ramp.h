#pragma once

#include "content/levels/level3d/level_3d.h"

namespace content {

/// Builds the chain of pieces that the drawing poses, from the end of the level's road. Returns the first piece.
engine::SceneObject& AddDrawnRamp(const Level3D& site);

}  // namespace content
