#pragma once

#include <vector>

#include "engine/math/vectors.h"

namespace engine {

/// Positive when the corners run counter-clockwise.
float SignedArea(const std::vector<Vec2>& corners);

/// Cuts a polygon whose sides do not cross into counter-clockwise convex pieces of at most that many corners.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> corners, size_t maxCorners);

}  // namespace engine
