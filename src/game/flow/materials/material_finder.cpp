/*
 * Walks an object tree and files each renderer's materials under their shader, then under the
 * material, then by object. CollectMaterials recurses and passes what it finds to AddMat, which
 * picks or makes the shader's entry. ReplaceStandards works from the lists that the last walk
 * left, so they must match the scene when it runs.
 */
#include "game/flow/materials/material_finder.h"

#include <algorithm>
#include <cctype>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/support/console.h"

namespace game {

using namespace engine;

namespace {

bool IsStandard(std::string_view shaderName) {
  // Only the shader name is lowered, so the pattern must stay in lower case. An empty result means
  // no match.
  return !std::ranges::search(shaderName, std::string_view("standard"), {}, [](unsigned char letter) {
            return std::tolower(letter);
          }).empty();
}

}  // namespace

void MaterialFinder::ShaderParams::AddMaterial(const std::shared_ptr<Material>& material, SceneObject& object) {
  // Materials are told apart by pointer, so two with the same name get an entry each.
  auto entry = std::ranges::find(materials, material, &SceneObjectMat::mat);
  if (entry == materials.end()) entry = materials.insert(entry, {material->name, material});
  // A renderer can hold one material in several slots; without this check the object would be
  // listed and counted again for each.
  if (std::ranges::count(entry->objects, &object, &Ref<SceneObject>::Get) > 0) return;
  entry->objects.emplace_back(object);
  IncreaseObjectCounter();
}

void MaterialFinder::ShaderParams::IncreaseObjectCounter() {
  displayName = "[" + std::to_string(++objectsCount) + "] " + shaderName;
}

void MaterialFinder::CollectMaterials(SceneObject& object, bool firstCall) {
  if (firstCall) Clear();
  if (const auto* renderer = object.Get<MeshRenderer>(); renderer && renderer->SharedMaterial()) {
    for (const auto& material : renderer->SharedMaterials()) AddMat(material, object);
  }
  for (SceneObject* child : object.Children()) CollectMaterials(*child, false);
}

void MaterialFinder::AddMat(const std::shared_ptr<Material>& material, SceneObject& object) {
  if (!material) return;
  const std::string shaderName(material->ShaderName());
  if (!GetShaderParam(shaderParams, shaderName)) {
    shaderParams.push_back(std::make_shared<ShaderParams>(ShaderParams{.shaderName = shaderName}));
    // Both lists share the same entry, so objects added later through shaderParams show up here
    // too.
    if (IsStandard(shaderName)) standardShaderParams.push_back(shaderParams.back());
  }
  GetShaderParam(shaderParams, shaderName)->AddMaterial(material, object);
}

MaterialFinder::ShaderParams* MaterialFinder::GetShaderParam(const ShaderList& list, std::string_view shaderName) {
  const auto found = std::ranges::find(list, shaderName, &ShaderParams::shaderName);
  return found == list.end() ? nullptr : found->get();
}

void MaterialFinder::Clear() {
  shaderParams.clear();
  standardShaderParams.clear();
}

void MaterialFinder::ReplaceStandards() {
  if (!replaceStandardMaterial) return Console::Error("We don't have material for replace!");
  for (const auto& shader : standardShaderParams) {
    for (const SceneObjectMat& entry : shader->materials) {
      for (const Ref<SceneObject>& object : entry.objects) {
        // The Ref is null if the object was destroyed after the walk.
        if (auto* renderer = object ? object->Get<MeshRenderer>() : nullptr)
          renderer->SetSharedMaterial(replaceStandardMaterial);
      }
    }
  }
  // The lists still describe the replaced materials, so they are built again.
  Reset();
}

}  // namespace game
