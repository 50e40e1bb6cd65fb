#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

/// Scrolls the texture of water surfaces, which it makes share one material.
class WaterUVAnim : public engine::Component {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  /// By default the first renderer's own.
  std::shared_ptr<engine::Material> materialInstance;
  engine::Vec2 speed;  ///< Textures a second.

  bool useCurve = false;       ///< The speed swells and ebbs by `speedAnimCurve`.
  float speedCurve = 1;        ///< How fast the curves are run through.
  float speedCurveLength = 1;  ///< Where they start over.
  engine::Curve speedAnimCurve{{{0, 1}, {0.33f, 1.25f}, {0.66f, 0.75f}, {1, 1}}};
  bool useCurveForX = false;  ///< With `useCurve`: x sways by `xAnimCurve` instead of scrolling.
  engine::Curve xAnimCurve{{{0, 0}, {0.33f, 1}, {0.66f, -1}, {1, 0}}};

 private:
  void OnCreate() override;
  void OnFrame() override;

  float animCurveFactor = 0;
};

}  // namespace game
