/*
 * Paints a strip one unit deep and stretches it each frame to the lowest height still in view, so
 * no more is painted than needed.
 */
#include "content/levels/level2d/ridge_skirt.h"

#include "content/levels/level2d/ground_paint.h"
#include "engine/render/camera.h"

using namespace engine;

namespace content {

RidgeSkirt& RidgeSkirt::Add(SceneObject& layer, Vec2 left, Vec2 right, Color color, int paintOrder, bool blended,
                            const Sprite* plain) {
  SceneObject& skirt = layer.AddChild("Skirt", {0, left.y, 0});
  // The fill runs from 0 to -1, which makes the object's vertical scale the skirt's length.
  GroundPaint{.plain = plain, .seeThrough = blended, .color = color, .deepColor = color}.AddFill(
      skirt, {{{left.x, 0}, {right.x, 0}}}, -1, paintOrder);
  return skirt.Add<RidgeSkirt>();
}

void RidgeSkirt::OnLateFrame() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 eye = camera->Trans().Position(), top = Trans().Position();
  const float distance = top.z - eye.z;
  float bottom = camera->ViewportToWorldPoint({0.5f, 0, distance}).y;
  // Extends the line of sight over the nearer crest to this depth: from an eye at height 10, a
  // crest at height 4 and 50 away hides what is below -2 at a distance of 100.
  if (hiddenBelow) bottom = std::max(bottom, eye.y + (hiddenBelow->y - eye.y) * distance / (hiddenBelow->z - eye.z));
  constexpr float OverlapPerMetre = 0.004f;
  // The overlap grows with distance, 0.4 at 100, and a skirt wholly out of view shrinks to nothing
  // instead of turning over.
  Trans().SetLocalScale({1, std::max(top.y - bottom + distance * OverlapPerMetre, 0.f), 1});
}

}  // namespace content
