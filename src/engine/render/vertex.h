#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace engine {

/// A colour in a byte a channel, not premultiplied.
struct PackedColor {
  constexpr PackedColor() = default;
  constexpr PackedColor(Color color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

  constexpr Color Unpacked() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const PackedColor&) const = default;

  std::uint8_t r = 255, g = 255, b = 255, a = 255;

 private:
  static constexpr std::uint8_t Pack(float value) {
    return value >= 1 ? 255 : value > 0 ? static_cast<std::uint8_t>(value * 255 + 0.5f) : 0;
  }
};

/// A corner of a triangle, in every mesh and batch.
struct Vertex {
  Vec3 position{0, 0, 0};
  PackedColor color{};
  Vec2 uv{0, 0};  ///< (0, 0) is the texture's top left.
  Vec3 normal{0, 0, -1};
};

/// Appends two triangles for each four vertices of a run, which go in order round their quad.
inline void AppendQuadIndices(std::vector<std::uint32_t>& indices, std::size_t firstVertex, std::size_t vertexCount) {
  for (auto i = static_cast<std::uint32_t>(firstVertex); i + 4 <= firstVertex + vertexCount; i += 4) {
    indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
  }
}

}  // namespace engine
