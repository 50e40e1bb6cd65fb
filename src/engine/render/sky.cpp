/*
 * Colours a coarse grid over the view by the direction in which each grid point looks, and leaves
 * the blending between points to the rasterizer. The grid is rebuilt and uploaded on every draw,
 * since it depends on the camera and the lighting.
 */
#include "engine/render/sky.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/vertex.h"

namespace engine {
namespace {

constexpr std::uint32_t Rows = 12;

Color ColorTowards(Vec3 direction, const Lighting& lighting) {
  const float elevation = glm::degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)));
  // The spread is at least one degree, which rules out a division by zero. With a spread of 40, an
  // elevation of 20 gives a share of 0.5, which the next line eases to 0.75.
  const float share = std::min(std::abs(elevation) / std::max(lighting.skySpread, 1.f), 1.f);
  return Lerp(lighting.skyHorizon, elevation > 0 ? lighting.skyTop : lighting.skyBottom, share * (2 - share));
}

}  // namespace

void Sky::Draw(Painter& painter, const Camera& camera, const Lighting& lighting) {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  const Vec3 eye = camera.Trans().Position();
  // While the horizon is level the colour hardly changes across the screen, and fewer triangles fill faster.
  const auto columns = static_cast<std::uint32_t>(1 + std::abs(camera.Trans().Right().y) * Rows / 2);
  for (std::uint32_t row = 0; row <= Rows; ++row) {
    for (std::uint32_t column = 0; column <= columns; ++column) {
      const Vec2 point = Vec2(column, row) / Vec2(columns, Rows);
      // With one column a row has two vertices, so vertex 0 has vertex 2 above it.
      const auto here = static_cast<std::uint32_t>(vertices.size()), above = here + columns + 1;
      vertices.push_back({Vec3(point * 2.f - 1.f, 0),
                          ColorTowards(camera.ViewportToWorldPoint({point, camera.farClip}) - eye, lighting)});
      if (row < Rows && column < columns)
        indices.insert(indices.end(), {here, above, above + 1, here, above + 1, here + 1});
    }
  }
  grid.Upload(vertices, indices);
  painter.SetView({});
  painter.Draw({.material = Material::Flat().get(), .geometry = &grid, .indexCount = indices.size()});
}

}  // namespace engine
