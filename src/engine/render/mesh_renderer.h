#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/renderable.h"

namespace engine {

class Material;
class Mesh;
struct Sprite;

/// Draws a mesh, deformed by its blend shapes if any has a weight.
class MeshRenderer : public Renderable {
 public:
  /// Without a material it takes `Material::Lit()`.
  explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = nullptr, std::shared_ptr<Material> material = nullptr,
                        int sortingOrder = 0);
  ~MeshRenderer() override;

  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
  void SetMesh(std::shared_ptr<const Mesh> value);

  /// Material i draws the mesh's section i; a section without one takes the last.
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> value);
  /// The first material, or null.
  std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
  /// Leaves it with this one material.
  void SetSharedMaterial(std::shared_ptr<Material> value) { SetSharedMaterials({std::move(value)}); }
  /// Material `index`, made this renderer's own copy on first use so that it can be changed; null if there is none.
  std::shared_ptr<Material> MaterialInstance(int index = 0);

  /// 100 is the shape as modelled, and more exaggerates it. An index that the mesh lacks reads 0 and is not set.
  float BlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  Bounds WorldBounds() const override;
  void Submit(RenderQueue& queue) const override;

  Color tint{1, 1, 1, 1};  ///< Multiplies its colours, without costing a material of its own.
  /// With a picture, the mesh is drawn as that picture's sprites are, in place of its materials, while it is small on
  /// screen (`RenderQueue::MostViewDrawnFromPicture`): blended, from the picture's atlas, and in the same draw calls
  /// where the order allows. Its UVs are in the atlas; a plain shape takes them all at the middle of the atlas's
  /// "white", and its material ignores them.
  const Sprite* picture = nullptr;
  float maxDistance = 0;  ///< Metres from the camera beyond which it is left out; 0 for no limit.

 private:
  const Mesh& DeformedMesh() const;

  std::shared_ptr<const Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<bool> ownsMaterial;
  std::vector<float> weights;
  mutable std::unique_ptr<Mesh> deformed;
};

}  // namespace engine
