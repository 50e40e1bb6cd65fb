#pragma once

#include <cstdint>
#include <span>

#include "engine/render/gpu_handle.h"

namespace engine {

struct Vertex;

/// Vertices and indices on the graphics device.
class GeometryBuffer {
 public:
  bool Exists() const { return static_cast<bool>(layout); }
  void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
  /// One draw call, with whatever material was last applied.
  void Draw(std::size_t firstIndex, std::size_t indexCount) const;

 private:
  GpuHandle layout;
  GpuHandle vertexBuffer;
  GpuHandle indexBuffer;
};

}  // namespace engine
