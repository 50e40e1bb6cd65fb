#pragma once

#include <memory>
#include <vector>

#include "game/flow/materials/shader_features.h"

namespace engine {
class Material;
}

namespace game {

class ShaderFeatureManager;

/// An authoring tool for the materials of the universal shader.
class UniversalShaderUtility : public UniversalShaderTypes {
 public:
  static constexpr std::string_view ShaderName = "CustomMobile/Universal";

  static ShaderFeatureManager& FeatureManager();
  /// `None` for a feature without a bit.
  static FeatureFlags NameToFlag(FeatureName name);
  static bool IsUsingMobileUniversalShader(const engine::Material& material);
  /// Whether any of these bits is set. Asking about a material of another shader is an error, and false.
  static bool IsFeatureEnabled(const engine::Material& material, int flags);
  /// The first material of every renderer in the scene, where it is one of this shader.
  static std::vector<std::shared_ptr<engine::Material>> FindAllValidMaterials();
};

}  // namespace game
