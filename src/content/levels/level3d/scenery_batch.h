#pragma once

#include <memory>
#include <vector>

#include "content/models/mesh_builder.h"
#include "engine/render/renderable.h"

namespace engine {
class Material;
}

namespace content {

/// Meshes that never move, each with its place. They need no objects of their own, and share their draw calls.
class SceneryList {
 public:
  struct Item {
    std::shared_ptr<const engine::Mesh> mesh;
    const engine::Material* material;
    engine::Mat4 toWorld;
    engine::Bounds bounds;
    Color tint;
    float range;  ///< Metres from the camera beyond which it is left out; 0 for no limit.
  };

  /// Without a material it is lit.
  void Add(std::shared_ptr<const engine::Mesh> mesh, const Pose& pose = {}, float range = 0, Color tint = {},
           const engine::Material* material = nullptr);
  const std::vector<Item>& Items() const { return items; }

 private:
  std::vector<Item> items;
};

/// Draws a list of scenery.
class SceneryBatch : public engine::Renderable {
 public:
  explicit SceneryBatch(std::shared_ptr<const SceneryList> list) : list(std::move(list)) {}

  engine::Bounds WorldBounds() const override;
  void Submit(engine::RenderQueue& queue) const override;

  bool followsCamera = false;  ///< For what is endlessly far away.

 private:
  std::shared_ptr<const SceneryList> list;
};

}  // namespace content
