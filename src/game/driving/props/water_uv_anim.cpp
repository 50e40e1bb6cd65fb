/*
 * Gives the surfaces one material at creation, so moving its texture offset each frame scrolls
 * them all.
 */
#include "game/driving/props/water_uv_anim.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"

using namespace engine;

namespace game {

void WaterUVAnim::OnCreate() {
  for (MeshRenderer* surface : renderers) {
    if (materialInstance) {
      surface->SetSharedMaterial(materialInstance);
    } else {
      // With no material set, the first renderer's instance is adopted and the later ones receive
      // it.
      materialInstance = surface->MaterialInstance();
    }
  }
  if (materialInstance) materialInstance->mainTextureOffset = {};
}

void WaterUVAnim::OnFrame() {
  if (!materialInstance) return;
  Vec2& offset = materialInstance->mainTextureOffset;
  float swell = 1;
  if (useCurve && speedCurveLength != 0) {
    // Wraps the phase: at length 1, 0.98 plus 0.05 becomes 0.03. A zero length is excluded above,
    // as fmod would give NaN.
    animCurveFactor = std::fmod(animCurveFactor + Time::DeltaTime() * speedCurve, speedCurveLength);
    swell = speedAnimCurve.Evaluate(animCurveFactor);
  }
  offset += speed * Time::DeltaTime() * swell;
  if (useCurve && useCurveForX) offset.x = xAnimCurve.Evaluate(animCurveFactor) * swell;
}

}  // namespace game
