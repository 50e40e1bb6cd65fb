/*
 * Recognizes materials of the universal shader by name, finds them in the scene and reads their
 * feature mask. NameToFlag is the one mapping from features to mask bits, and ShaderFeatureManager
 * relies on it for its toggles.
 */
#include "game/flow/materials/universal_shader_utility.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/support/console.h"
#include "game/flow/materials/shader_feature_manager.h"

namespace game {

using engine::Material;

ShaderFeatureManager& UniversalShaderUtility::FeatureManager() {
  // Made on first use and shared by all callers, so they also share its current material and
  // feature table.
  static ShaderFeatureManager featureManager;
  return featureManager;
}

UniversalShaderUtility::FeatureFlags UniversalShaderUtility::NameToFlag(FeatureName name) {
  switch (name) {
    // Variants of one feature share a bit; the material's color or reflection mode tells them
    // apart.
    case FeatureName::Color:
    case FeatureName::VertexColor:
      return Color;
    case FeatureName::MainTexture:
      return MainTexture;
    case FeatureName::NormalMap:
      return NormalMap;
    case FeatureName::CubemapReflection:
    case FeatureName::SkyboxReflection:
      return CubeReflection;
    default:
      return None;
  }
}

bool UniversalShaderUtility::IsUsingMobileUniversalShader(const Material& material) {
  return material.ShaderName() == ShaderName;
}

bool UniversalShaderUtility::IsFeatureEnabled(const Material& material, int flags) {
  if (IsUsingMobileUniversalShader(material)) return material.GetInt("_FeatureMask") & flags;
  engine::Console::Error("This material doesn't use mobile universal shader!");
  return false;
}

std::vector<std::shared_ptr<Material>> UniversalShaderUtility::FindAllValidMaterials() {
  std::vector<std::shared_ptr<Material>> materials;
  for (const auto* renderer : engine::Scenes::FindAll<engine::MeshRenderer>()) {
    const auto material = renderer->SharedMaterial();
    // A material shared by several renderers is listed once for each of them.
    if (material && IsUsingMobileUniversalShader(*material)) materials.push_back(material);
  }
  return materials;
}

}  // namespace game
