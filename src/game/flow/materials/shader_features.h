#pragma once

#include <string_view>

namespace game {

/// The choices that a material of the universal shader stores as numbers. Known through UniversalShaderUtility.
struct UniversalShaderTypes {
  enum class BlendMode { Opaque, Cutout, Fade, Transparent };
  enum class LightingMode { Unlit, VertexLit, Lambert, BlinnPhong, OrenNayar };
  enum class ColorMode { Custom, Vertex };
  enum class ReflectionSource { Cubemap, Skybox };
  /// The bits of "_FeatureMask".
  enum FeatureFlags : int { None = 0, Color = 1, MainTexture = 2, NormalMap = 4, CubeReflection = 8 };
  enum class FeatureName {
    None,
    LightingUnlit,
    LightingVertexLit,
    LightingLambert,
    LightingBlinnPhong,
    LightingOrenNayar,
    Color,
    VertexColor,
    MainTexture,
    NormalMap,
    CubemapReflection,
    SkyboxReflection
  };
};

/// One thing that the universal shader can do, with its cost and worth.
struct ShaderFeature {
  std::string_view shaderKeyword;
  int lodImpact = 0;
  int qualityImpact = 0;  ///< Negative if it is never dropped.
  UniversalShaderTypes::FeatureName fallbackFeature = UniversalShaderTypes::FeatureName::None;
  bool isEnabled = false;  ///< The material asks for it.
  bool isUsed = false;     ///< It stays after trimming.
};

}  // namespace game
