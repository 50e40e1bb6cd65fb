#pragma once

#include <vector>

#include "content/levels/level3d/level_3d.h"
#include "engine/math/color.h"

namespace content {

/// Builds the entries of a level's "props" list.
void AddProps(const Level3D& site, const std::vector<engine::Data>& entries);
/// Builds an entry of its "water" list: a rippling sheet across the valley that ends the run.
void AddWater(const Level3D& site, const engine::Data& water);

/// Fills a box with kinematic trigger shards as children of `parent`, `counts` of them along each axis.
void AddShards(engine::SceneObject& parent, const engine::Bounds& box, engine::Vec3 counts,
               const std::vector<engine::Color>& colors);

}  // namespace content
