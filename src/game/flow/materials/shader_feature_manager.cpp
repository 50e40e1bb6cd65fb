/*
 * Turns the numbers stored in a material into a set of shader features, cuts that set to a cost
 * budget and writes it back as keywords. ReadFeatures fills the table with what the material asks
 * for, OptimizeToLod decides what stays in use, and SetAllKeywords writes the outcome. The table,
 * mask and blend mode are shared state that holds the last material read, so reading has to come
 * before trimming, and trimming before writing.
 */
#include "game/flow/materials/shader_feature_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/material.h"
#include "game/flow/materials/universal_shader_utility.h"

namespace game {

using engine::Material;
using Feature = UniversalShaderTypes::FeatureName;

namespace {

constexpr const char* MaskProperty = "_FeatureMask";

// What one blend mode writes into a material. An empty keyword means that the mode switches none
// on.
struct BlendSetup {
  const char* renderType;
  Material::BlendFactor source, destination;
  bool writesDepth;
  std::string_view keyword;
  int renderQueue;
};

/// In the order of `BlendMode`.
constexpr BlendSetup BlendSetups[] = {
    {"", Material::One, Material::Zero, true, "", -1},
    {"TransparentCutout", Material::One, Material::Zero, true, "_ALPHATEST_ON", 2450},
    {"Transparent", Material::SourceAlpha, Material::OneMinusSourceAlpha, false, "_ALPHABLEND_ON", 3000},
    {"Transparent", Material::One, Material::OneMinusSourceAlpha, false, "_ALPHAPREMULTIPLY_ON", 3000},
};

}  // namespace

ShaderFeatureManager::ShaderFeatureManager()
    : shaderFeatures{
          {Feature::LightingUnlit, {"LIGHTING_UNLIT", 100, -1}},
          {Feature::LightingVertexLit, {"LIGHTING_VERTEXLIT", 110, -1}},
          {Feature::LightingLambert, {"LIGHTING_LAMBERT", 120, -1}},
          {Feature::LightingBlinnPhong, {"LIGHTING_BLINNPHONG", 130, 70, Feature::LightingLambert}},
          {Feature::LightingOrenNayar, {"LIGHTING_ORENNAYAR", 140, 70, Feature::LightingLambert}},
          {Feature::Color, {"USE_COLOR", 10, -2}},
          {Feature::VertexColor, {"USE_VC", 10, -2}},
          {Feature::MainTexture, {"USE_TEXTURE", 50, -3}},
          {Feature::NormalMap, {"USE_BUMPMAP", 100, 50}},
          {Feature::CubemapReflection, {"USE_REFLECTIONS", 50, 30}},
          {Feature::SkyboxReflection, {"USE_SKYBOX", 40, 30}},
      } {}

Material& ShaderFeatureManager::OrCurrent(Material* material) const {
  if (!material && !currentMaterial) throw std::logic_error("No material is being edited.");
  return material ? *material : *currentMaterial;
}

void ShaderFeatureManager::UpdateMaterialInstance(std::shared_ptr<Material> material) {
  currentMaterial = std::move(material);
  // Throws if the material is null, which keeps the next line from dereferencing it.
  ReadFeatures();
  OptimizeToLod(currentMaterial->GetInt("_LodLimit"));
}

void ShaderFeatureManager::ReadFeatures(Material* source) {
  const Material& material = OrCurrent(source);
  featureFlags = material.GetInt(MaskProperty);
  blendMode = static_cast<BlendMode>(material.GetInt("_BlendMode"));
  const auto lighting = static_cast<LightingMode>(material.GetInt("_LightMode"));
  const auto colorMode = static_cast<ColorMode>(material.GetInt("_ColorMode"));
  const auto reflection = static_cast<ReflectionSource>(material.GetInt("_ReflMode"));

  // The modes exclude each other, so one lighting feature at most ends up enabled, and none if the
  // stored number is outside the enum.
  SetFeatureEnabled(Feature::LightingUnlit, lighting == LightingMode::Unlit);
  SetFeatureEnabled(Feature::LightingVertexLit, lighting == LightingMode::VertexLit);
  SetFeatureEnabled(Feature::LightingLambert, lighting == LightingMode::Lambert);
  SetFeatureEnabled(Feature::LightingBlinnPhong, lighting == LightingMode::BlinnPhong);
  SetFeatureEnabled(Feature::LightingOrenNayar, lighting == LightingMode::OrenNayar);

  const auto enableIfToggled = [this](Feature name, bool applies) {
    // A feature needs both a fitting material and its bit in the mask. Color and VertexColor share
    // a bit, as do the two reflections, so the stored mode decides between them.
    SetFeatureEnabled(name, applies && GetFeatureToggleValue(name));
  };
  // A white custom color counts as no color, which saves the feature's cost.
  enableIfToggled(Feature::Color,
                  colorMode == ColorMode::Custom && material.GetColor("_Color") != engine::colors::White);
  enableIfToggled(Feature::VertexColor, colorMode == ColorMode::Vertex);
  enableIfToggled(Feature::MainTexture, material.GetTexture("_MainTex") != nullptr);
  // Relies on the order of LightingMode: Unlit and VertexLit come before Lambert and so get no
  // normal map.
  enableIfToggled(Feature::NormalMap, material.GetTexture("_BumpMap") && lighting >= LightingMode::Lambert);
  enableIfToggled(Feature::CubemapReflection, reflection == ReflectionSource::Cubemap && material.GetTexture("_Cube"));
  enableIfToggled(Feature::SkyboxReflection, reflection == ReflectionSource::Skybox);
}

// Blinn-Phong, Color, MainTexture, NormalMap and CubemapReflection cost 130 + 10 + 50 + 100 + 50 =
// 340. With a limit of 200 the reflection goes first (290), then the normal map (190), and
// Blinn-Phong stays. With a limit of 150 it also falls back to Lambert, which gives 180: still
// over, but the rest can't be dropped.
void ShaderFeatureManager::OptimizeToLod(int maximumLod) {
  std::vector<Feature> enabled;
  for (auto& [name, feature] : shaderFeatures) {
    // Also forgets a fallback that an earlier, tighter budget brought in.
    feature.isUsed = feature.isEnabled;
    if (feature.isEnabled) enabled.push_back(name);
  }
  // Least worth first, so the loop gives up the cheapest loss in quality before a greater one.
  // Ties keep the order of FeatureName.
  std::ranges::stable_sort(enabled, {}, [this](Feature name) { return GetFeatureQualityImpact(name); });

  int total = MaxCurrentLod();
  for (const Feature name : enabled) {
    ShaderFeature& feature = shaderFeatures.at(name);
    if (total <= maximumLod || feature.qualityImpact < 0) continue;
    feature.isUsed = false;
    const bool fallsBack = feature.fallbackFeature != Feature::None;
    if (fallsBack) shaderFeatures.at(feature.fallbackFeature).isUsed = true;
    // A fallback brings its own cost along, so only the difference is saved, such as 130 - 120 =
    // 10 for Blinn-Phong.
    total -= fallsBack ? GetFallbackLodDifference(name) : feature.lodImpact;
  }
}

void ShaderFeatureManager::SetAllKeywords(Material* material) {
  SetupMaterialWithBlendMode(material, blendMode);
  // Goes through unused features too, because their keywords have to be switched off if an earlier
  // state left them on.
  for (const auto& [name, feature] : shaderFeatures) SetKeyword(material, name);
  // The mask holds the toggles, not the outcome of trimming, so a dropped feature can return under
  // a larger budget.
  OrCurrent(material).SetInt(MaskProperty, featureFlags);
}

void ShaderFeatureManager::SetKeyword(Material* material, Feature name) const {
  OrCurrent(material).SetKeyword(shaderFeatures.at(name).shaderKeyword, IsFeatureUsed(name));
}

void ShaderFeatureManager::SetupMaterialWithBlendMode(Material* target, BlendMode mode) const {
  // ReadFeatures casts the stored number unchecked. One outside the table, including a negative
  // one, which turns huge as size_t, leaves the material as it was.
  if (static_cast<std::size_t>(mode) >= std::size(BlendSetups)) return;
  Material& material = OrCurrent(target);
  const BlendSetup& setup = BlendSetups[static_cast<int>(mode)];
  material.SetOverrideTag("RenderType", setup.renderType);
  material.SetInt("_SrcBlend", setup.source);
  material.SetInt("_DstBlend", setup.destination);
  material.SetInt("_ZWrite", setup.writesDepth);
  for (const BlendSetup& other : BlendSetups) {
    // Comparing addresses switches on the chosen row's keyword and clears those of the other
    // modes.
    if (!other.keyword.empty()) material.SetKeyword(other.keyword, &other == &setup);
  }
  material.renderQueue = setup.renderQueue;
}

void ShaderFeatureManager::SetFeatureEnabled(Feature name, bool enabled) {
  ShaderFeature& feature = shaderFeatures.at(name);
  // Also undoes trimming for this feature, until OptimizeToLod runs again.
  feature.isEnabled = feature.isUsed = enabled;
}

int ShaderFeatureManager::MaxCurrentLod() const {
  int total = 0;
  for (const auto& [name, feature] : shaderFeatures) total += feature.isEnabled ? feature.lodImpact : 0;
  return total;
}

int ShaderFeatureManager::GetFeatureQualitySortingValue(Feature name) const {
  const int impact = GetFeatureQualityImpact(name);
  // A worth of -3 becomes 300 and -1 becomes 100, both above the highest positive worth in the
  // table, 70.
  return impact > 0 ? impact : impact * -100;
}

int ShaderFeatureManager::GetFallbackLodDifference(Feature name) const {
  const Feature fallback = shaderFeatures.at(name).fallbackFeature;
  return fallback == Feature::None ? 0 : GetFeatureLodImpact(name) - GetFeatureLodImpact(fallback);
}

bool ShaderFeatureManager::GetFeatureToggleValue(Feature name) const {
  // Features without a bit, such as the lighting ones, give false here.
  return featureFlags & UniversalShaderUtility::NameToFlag(name);
}

void ShaderFeatureManager::SetFeatureToggleValue(Feature name, bool value) {
  const int bit = UniversalShaderUtility::NameToFlag(name);
  // Changes the bit for every feature that shares it. The table of enabled features follows only
  // at the next ReadFeatures.
  featureFlags = value ? featureFlags | bit : featureFlags & ~bit;
  OrCurrent(nullptr).SetInt(MaskProperty, featureFlags);
}

}  // namespace game
