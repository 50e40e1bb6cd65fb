/*
 * Offers a mesh to the render queue section by section, once its world box has passed the view
 * test. Blend shapes are applied on the CPU into a cached copy, which a new mesh or weight
 * discards and the next use rebuilds. Materials stay shared until `MaterialInstance` clones one;
 * `ownsMaterial` runs parallel to `materials` and remembers which are clones.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/picture_materials.h"
#include "engine/render/render_queue.h"

namespace engine {
namespace {

constexpr float FullWeight = 100;

// Stops at the shorter list, so empty normal offsets leave the normals alone.
void AddOffsets(std::vector<Vertex>& vertices, Vec3 Vertex::*field, const std::vector<Vec3>& offsets, float share) {
  for (std::size_t i = 0; i < std::min(vertices.size(), offsets.size()); ++i) vertices[i].*field += offsets[i] * share;
}

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material, int order)
    : mesh(std::move(mesh)) {
  SetSharedMaterial(material ? std::move(material) : Material::Lit());
  sortingOrder = order;
}

MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> value) {
  mesh = std::move(value);
  // Weights are indexed by the old mesh's shapes, so they cannot carry over.
  weights.clear();
  deformed.reset();
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> value) {
  materials = std::move(value);
  ownsMaterial.assign(materials.size(), false);
}

std::shared_ptr<Material> MeshRenderer::MaterialInstance(int index) {
  if (index < 0 || index >= std::ssize(materials) || !materials[index]) return nullptr;
  if (!ownsMaterial[index]) materials[index] = materials[index]->Clone();
  ownsMaterial[index] = true;
  return materials[index];
}

float MeshRenderer::BlendShapeWeight(int index) const {
  return index >= 0 && index < std::ssize(weights) ? weights[index] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!mesh || index < 0 || index >= std::ssize(mesh->BlendShapes())) return;
  // The first weight set gives every shape an entry, the others at 0. Until then the list is
  // empty, and the mesh is drawn without a copy.
  weights.resize(mesh->BlendShapes().size());
  weights[index] = weight;
  deformed.reset();
}

// Needs a mesh: callers test for null first.
const Mesh& MeshRenderer::DeformedMesh() const {
  if (weights.empty()) return *mesh;
  if (!deformed) {
    std::vector<Vertex> vertices = mesh->Vertices();
    for (std::size_t i = 0; i < weights.size(); ++i) {
      AddOffsets(vertices, &Vertex::position, mesh->BlendShapes()[i].positionOffsets, weights[i] / FullWeight);
      AddOffsets(vertices, &Vertex::normal, mesh->BlendShapes()[i].normalOffsets, weights[i] / FullWeight);
    }
    deformed = std::make_unique<Mesh>(vertices, mesh->Indices());
    deformed->SetSectionStarts(mesh->SectionStarts());
  }
  return *deformed;
}

Bounds MeshRenderer::WorldBounds() const {
  const Bounds local = mesh ? DeformedMesh().LocalBounds() : Bounds();
  const Mat4& toWorld = Trans().Matrix();
  const Vec3 centre(toWorld * Vec4(local.Center(), 1));
  Vec3 reach(0);
  // The box around the turned box: a cube of extents 1 turned 45 degrees about z reaches 1.41 in x
  // and y.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(toWorld[axis])) * local.Extents()[axis];
  return {centre - reach, centre + reach};
}

void MeshRenderer::Submit(RenderQueue& queue) const {
  if (!mesh || materials.empty()) return;
  const Bounds bounds = WorldBounds();
  if (!queue.Sees(bounds, maxDistance)) return;
  // Decided once from the whole mesh's box, so that its sections do not mix the two ways of
  // drawing.
  const bool fromPicture = picture && queue.ShareOfView(bounds) <= RenderQueue::MostViewDrawnFromPicture;
  for (int section = 0; section < mesh->SectionCount(); ++section) {
    if (fromPicture) {
      queue.AddMesh(*this, DeformedMesh(), section, picture_materials::Blended(), Trans().Matrix(), tint,
                    bounds.Center(), picture);
    } else if (const auto& material = materials[std::min<std::size_t>(section, materials.size() - 1)]) {
      queue.AddMesh(*this, DeformedMesh(), section, *material, Trans().Matrix(), tint, bounds.Center());
    }
  }
}

}  // namespace engine
