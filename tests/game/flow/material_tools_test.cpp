/*
 * Puts one richly equipped material through a shrinking budget, a chain of picture changes and a
 * scene-wide search. Lavish builds that material, and Apply hands it to the shared feature
 * manager, which then writes the keywords, so a test changes a property first, calls Apply next
 * and looks at keywords or pixels last. The feature manager is reached through a static accessor,
 * and its state carries over from one Apply to the next. Console output is captured where a
 * message, or the lack of one, is part of the result.
 */
#include <gtest/gtest.h>

#include "content/models/mesh_builder.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "game/flow/materials/material_finder.h"
#include "game/flow/materials/shader_feature_manager.h"
#include "game/flow/materials/universal_shader_utility.h"
#include "support/console_capture.h"

using namespace engine;
using namespace game;
using Keywords = std::vector<std::string>;

namespace {

/// Asks for highlights, a texture, a normal map and reflections: 330 in all.
std::shared_ptr<Material> Lavish() {
  // Two pixels of four bytes each. They differ in all three colours and in alpha: 100 of 255 is
  // about 0.39, below the 0.5 that the picture test later sets as _Cutoff, while 255 is above it.
  Image picture(2, 1);
  picture.pixels = {250, 90, 200, 255, 40, 200, 180, 100};
  auto material = std::make_shared<Material>(Shader::Find(UniversalShaderUtility::ShaderName));
  for (const char* slot : {"_MainTex", "_BumpMap", "_Cube"}) material->SetTexture(slot, Texture::Create(picture));
  material->SetInt("_LightMode", 3);
  // 15 sets the four lowest bits. The picture test clears the lowest with 14 and the next one with
  // 12.
  material->SetInt("_FeatureMask", 15);
  material->SetInt("_LodLimit", 330);
  return material;
}

// The order matters: SetAllKeywords takes no material, so it works on what UpdateMaterialInstance
// has just handed to the manager.
void Apply(const std::shared_ptr<Material>& material) {
  UniversalShaderUtility::FeatureManager().UpdateMaterialInstance(material);
  UniversalShaderUtility::FeatureManager().SetAllKeywords();
}

TEST(MaterialTools, ABudgetDropsReflectionsThenBumpsThenHighlights) {
  // The full wish costs 330, so the last case keeps everything. 280 loses reflections, 250 loses
  // the normal map as well, and 150 also trades Blinn-Phong for Lambert. Whole vectors are
  // compared, so the keywords must come in this order.
  const std::pair<int, Keywords> cases[] = {
      {150, {"LIGHTING_LAMBERT", "USE_TEXTURE"}},
      {250, {"LIGHTING_BLINNPHONG", "USE_TEXTURE"}},
      {280, {"LIGHTING_BLINNPHONG", "USE_BUMPMAP", "USE_TEXTURE"}},
      {330, {"LIGHTING_BLINNPHONG", "USE_BUMPMAP", "USE_REFLECTIONS", "USE_TEXTURE"}}};
  const auto material = Lavish();
  // One material serves all cases with a rising budget, so whatever was dropped at 150 has to come
  // back later.
  for (const auto& [budget, keywords] : cases) {
    material->SetInt("_LodLimit", budget);
    Apply(material);
    EXPECT_EQ(material->Keywords(), keywords) << budget;
  }

  ShaderFeatureManager& manager = UniversalShaderUtility::FeatureManager();
  // The 150 step falls back to Lambert. Raising the budget again without a material update must
  // take that fallback away too.
  manager.OptimizeToLod(150);
  manager.OptimizeToLod(330);
  EXPECT_FALSE(manager.IsFeatureUsed(UniversalShaderUtility::FeatureName::LightingLambert));
}

TEST(MaterialTools, EveryChoiceOfTheUniversalShaderChangesThePicture) {
  const test::ConsoleCapture console;
  SceneObject::Create("Camera").Add<Camera>();
  content::MeshBuilder card;
  // The lower edge lies at depth 2 and the upper at 4, so the card leans away from the camera.
  card.ShadedFace({{{-1, -1, 2}, Color{1, 0.8f, 0.5f}, {0, 1}},
                   {{-1, 1, 4}, {}, {0, 0}},
                   {{1, 1, 4}, {}, {1, 0}},
                   {{1, -1, 2}, {}, {1, 1}}});
  const auto material = Lavish();
  for (const char* strength : {"_Specular", "_Reflectivity", "_Cutoff"}) material->SetFloat(strength, 0.5f);
  material->SetColor({0.5f, 0.6f, 0.7f});
  // Far above the 330 the features cost, so the budget can't drop one and hide a change of
  // picture.
  material->SetInt("_LodLimit", 1000);
  SceneObject::Create("Card").Add<MeshRenderer>(card.Build(), material);

  // Settings pile up from step to step, and a picture is compared just with the one before it, so
  // the order is part of the test. The first step repeats Lavish's own value and is compared with
  // an empty image.
  const std::pair<const char*, int> steps[] = {
      {"_LightMode", 3}, {"_LightMode", 4}, {"_LightMode", 0},   {"_LightMode", 1}, {"_LightMode", 2},
      {"_ColorMode", 1}, {"_ReflMode", 1},  {"_BlendMode", 1},   {"_BlendMode", 2}, {"_FeatureMask", 14},
      {"_BlendMode", 0}, {"_BlendMode", 3}, {"_FeatureMask", 12}};
  Image previous;
  for (const auto& [property, value] : steps) {
    material->SetInt(property, value);
    Apply(material);
    const Image picture = Engine::Screenshot();
    EXPECT_FALSE(picture.pixels == previous.pixels) << property << " " << value;
    previous = picture;
  }
  // Checked here because asking a standard material about a feature, further down, does write a
  // line.
  EXPECT_EQ(console.Lines(), Keywords());

  EXPECT_EQ(UniversalShaderUtility::FindAllValidMaterials(), std::vector{material});
  EXPECT_TRUE(UniversalShaderUtility::IsFeatureEnabled(*material, UniversalShaderUtility::NormalMap));
  EXPECT_FALSE(UniversalShaderUtility::IsFeatureEnabled(*Material::Lit(), UniversalShaderUtility::NormalMap));
  EXPECT_EQ(console.Count("doesn't use mobile universal shader"), 1);
}

TEST(MaterialTools, TheFinderGroupsByShaderAndReplacesStandardOnes) {
  const test::ConsoleCapture console;
  SceneObject& root = SceneObject::Create("Root");
  root.Add<MeshRenderer>().SetSharedMaterials({nullptr, Material::Flat()});
  auto& mixed = root.AddChild("Mixed").Add<MeshRenderer>();
  mixed.SetSharedMaterials({Material::Lit(), Material::Lit(), Lavish()});
  mixed.Object().AddChild("Plain").Add<MeshRenderer>();

  // The groups are filled as soon as the component is added, with no frame run, so the renderers
  // must exist before it.
  auto& finder = root.Add<MaterialFinder>();
  ASSERT_EQ(finder.shaderParams.size(), 2u);
  EXPECT_EQ(finder.standardShaderParams.at(0)->displayName, "[2] Standard");
  // Without a replacement material the call ends in a message, and the same finder can still be
  // used afterwards.
  finder.ReplaceStandards();
  EXPECT_EQ(console.Count("We don't have material for replace!"), 1);

  finder.replaceStandardMaterial = Lavish();
  finder.ReplaceStandards();
  // The renderer's three slots shrink to one, so the slot that already held a universal material
  // is replaced as well.
  EXPECT_EQ(mixed.SharedMaterials(), std::vector{finder.replaceStandardMaterial});
  EXPECT_TRUE(finder.standardShaderParams.empty());
  EXPECT_EQ(finder.shaderParams.at(0)->displayName, "[2] CustomMobile/Universal");
}

}  // namespace
