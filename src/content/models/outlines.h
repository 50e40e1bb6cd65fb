#pragma once

#include <array>

#include "content/models/mesh_builder.h"

/// Flat shapes to extrude, cut or paint with.
namespace content::outlines {

Outline Rectangle(Vec2 min, Vec2 max);
Outline Circle(Vec2 centre, float radius, int sides = 12);
/// Five points, one of them up.
Outline Star(float radius);

Outline Clockwise(Outline outline);
/// Each corner becomes a curve of `steps` edges that starts `reach` before it.
Outline Rounded(const Outline& outline, float reach, int steps = 2);
/// Every edge moved outwards, or inwards by a negative distance.
Outline Grown(const Outline& outline, float distance);
/// Clockwise triangles that cover it.
std::vector<std::array<Vec2, 3>> Triangles(const Outline& outline);

}  // namespace content::outlines
