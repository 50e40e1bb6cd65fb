#pragma once

#include <map>
#include <memory>

#include "game/flow/materials/shader_features.h"

namespace engine {
class Material;
}

namespace game {

/// Reads what a material of the universal shader asks for, trims that to a budget, and writes the result back.
/// Wherever it takes a material, null means the current one.
class ShaderFeatureManager : public UniversalShaderTypes {
 public:
  ShaderFeatureManager();

  /// Makes it the current material, reads it, and trims it to its own "_LodLimit".
  void UpdateMaterialInstance(std::shared_ptr<engine::Material> material);
  void ReadFeatures(engine::Material* material = nullptr);
  /// Drops the features of least worth until the rest cost no more than this, or none can be dropped.
  void OptimizeToLod(int maximumLod);
  void SetAllKeywords(engine::Material* material = nullptr);
  void SetKeyword(engine::Material* material, FeatureName name) const;
  void SetupMaterialWithBlendMode(engine::Material* material, BlendMode mode) const;

  void SetFeatureEnabled(FeatureName name, bool enabled);
  bool IsFeatureEnabled(FeatureName name) const { return shaderFeatures.at(name).isEnabled; }
  bool IsFeatureUsed(FeatureName name) const { return shaderFeatures.at(name).isUsed; }
  /// The cost of all enabled features.
  int MaxCurrentLod() const;
  int GetFeatureLodImpact(FeatureName name) const { return shaderFeatures.at(name).lodImpact; }
  int GetFeatureQualityImpact(FeatureName name) const { return shaderFeatures.at(name).qualityImpact; }
  /// Puts the features that are never dropped above all others.
  int GetFeatureQualitySortingValue(FeatureName name) const;
  /// What falling back saves; 0 without a fallback.
  int GetFallbackLodDifference(FeatureName name) const;

  /// The feature's bit of the mask. Setting it also writes the mask into the current material.
  bool GetFeatureToggleValue(FeatureName name) const;
  void SetFeatureToggleValue(FeatureName name, bool value);

 private:
  /// Throws if there is neither.
  engine::Material& OrCurrent(engine::Material* material) const;

  std::map<FeatureName, ShaderFeature> shaderFeatures;
  int featureFlags = None;
  BlendMode blendMode = BlendMode::Opaque;
  std::shared_ptr<engine::Material> currentMaterial;
};

}  // namespace game
