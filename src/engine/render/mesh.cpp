/*
 * Holds geometry on the CPU and copies it to the device late: `Set` only marks the mesh as
 * changed, and the next `Uploaded` does the copying.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Mesh> Mesh::Create(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
  return std::make_shared<Mesh>(vertices, indices);
}

void Mesh::Set(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices) {
  vertices.assign(newVertices.begin(), newVertices.end());
  indices.assign(newIndices.begin(), newIndices.end());
  bounds = {};
  // Starts at a real vertex, so that the box does not take in the origin.
  if (!vertices.empty()) bounds = {vertices.front().position, vertices.front().position};
  for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
  filledAreas.clear();
  changed = true;
}

// With starts {6, 12} and 20 indices, section 1 is indices 6 to 11. Starts past the end are
// clamped.
std::span<const std::uint32_t> Mesh::Section(int index) const {
  const auto start = [this](int section) {
    if (section <= 0) return std::size_t{0};
    return section < SectionCount() ? std::min<std::size_t>(sectionStarts[section - 1], indices.size())
                                    : indices.size();
  };
  return std::span(indices).subspan(start(index), start(index + 1) - start(index));
}

int Mesh::AddBlendShape(BlendShape shape) {
  blendShapes.push_back(std::move(shape));
  return static_cast<int>(blendShapes.size()) - 1;
}

GeometryBuffer& Mesh::Uploaded() const {
  // The exchange comes first so that a first upload clears the flag too.
  if (std::exchange(changed, false) || !buffer.Exists()) buffer.Upload(vertices, indices);
  return buffer;
}

}  // namespace engine
