#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Material;
}

namespace game {

/// An authoring tool: lists the materials used under its object by shader, and can replace the standard ones.
class MaterialFinder : public engine::Component {
 public:
  struct SceneObjectMat {
    std::string matName;
    std::shared_ptr<engine::Material> mat;
    std::vector<engine::Ref<engine::SceneObject>> objects;
  };

  struct ShaderParams {
    /// An object counts once for each material.
    void AddMaterial(const std::shared_ptr<engine::Material>& material, engine::SceneObject& object);
    void IncreaseObjectCounter();

    std::string displayName;
    std::string shaderName;
    int objectsCount = 0;
    std::vector<SceneObjectMat> materials;
  };
  using ShaderList = std::vector<std::shared_ptr<ShaderParams>>;

  /// Lists afresh what is under its own object.
  void Reset() { CollectMaterials(Object(), true); }
  /// Adds what that object and its descendants use; a first call clears the lists before.
  void CollectMaterials(engine::SceneObject& object, bool firstCall);
  void AddMat(const std::shared_ptr<engine::Material>& material, engine::SceneObject& object);
  /// Null if the list has no such shader.
  static ShaderParams* GetShaderParam(const ShaderList& list, std::string_view shaderName);
  void Clear();
  /// Leaves every renderer that uses a standard shader with `replaceStandardMaterial` alone.
  void ReplaceStandards();

  ShaderList shaderParams;
  /// Those of `shaderParams` with "standard" in their name, in any case.
  ShaderList standardShaderParams;
  std::shared_ptr<engine::Material> replaceStandardMaterial;

 private:
  void OnCreate() override { Reset(); }
};

}  // namespace game
