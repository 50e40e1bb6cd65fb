#include "engine/render/sprite_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/render/sprite.h"

namespace engine {

SpriteRenderer::SpriteRenderer(std::string_view spriteName, int order) : sprite(Sprite::Find(spriteName)) {
  sortingOrder = order;
}

SpriteRenderer::Quad SpriteRenderer::WorldQuad() const {
  const Mat4& toWorld = Trans().Matrix();
  if (!sprite) return {Vec3(toWorld[3]), Vec3(0), Vec3(0)};
  const Vec2 metres = size.value_or(sprite->WorldSize());
  const Vec3 right = Vec3(toWorld[0]) * (flipX ? -metres.x : metres.x), up = Vec3(toWorld[1]) * metres.y;
  return {Vec3(toWorld[3]) - right * sprite->pivot.x - up * sprite->pivot.y, right, up};
}

Bounds SpriteRenderer::WorldBounds() const {
  const auto [bottomLeft, right, up] = WorldQuad();
  const Vec3 centre = bottomLeft + (right + up) * 0.5f, reach = (glm::abs(right) + glm::abs(up)) * 0.5f;
  return {centre - reach, centre + reach};
}

void SpriteRenderer::Submit(RenderQueue& queue) const {
  if (!sprite || color.a <= 0) return;
  const Bounds bounds = WorldBounds();
  if (!queue.Sees(bounds)) return;
  const auto [bottomLeft, right, up] = WorldQuad();
  queue.BeginQuads(*this, *sprite, additive, bounds.Center());
  queue.AddSpriteQuad(bottomLeft, right, up, color);
}

}  // namespace engine
