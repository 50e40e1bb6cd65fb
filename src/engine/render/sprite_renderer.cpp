/*
 * Turns a sprite, a matrix and a size into a quad in the world, and hands it to the render queue.
 * SpriteRenderer builds that quad afresh from its object's matrix for both bounds and drawing, so
 * the two agree. SpriteBatch shares the same SpriteQuad steps.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/render/sprite.h"

namespace engine {

SpriteRenderer::SpriteRenderer(std::string_view spriteName, int order) : sprite(Sprite::Find(spriteName)) {
  sortingOrder = order;
}

SpriteQuad SpriteQuad::Of(const Sprite& sprite, const Mat4& toWorld, Vec2 metres, bool flipX) {
  // Flipping reverses the side, and the pivot offset with it: 2 m wide with pivot.x 0.25, it runs
  // from x = 0.5 to -1.5.
  const Vec3 right = Vec3(toWorld[0]) * (flipX ? -metres.x : metres.x), up = Vec3(toWorld[1]) * metres.y;
  return {Vec3(toWorld[3]) - right * sprite.pivot.x - up * sprite.pivot.y, right, up};
}

Bounds SpriteQuad::Box() const {
  const Vec3 centre = bottomLeft + (right + up) * 0.5f, reach = (glm::abs(right) + glm::abs(up)) * 0.5f;
  return {centre - reach, centre + reach};
}

void SpriteQuad::Submit(RenderQueue& queue, const Renderable& owner, const Sprite& sprite, bool additive,
                        Color color) const {
  if (color.a <= 0) return;
  const Bounds bounds = Box();
  if (!queue.Sees(bounds)) return;
  queue.BeginQuads(owner, sprite, additive, bounds.Center());
  queue.AddSpriteQuad(bottomLeft, right, up, color);
}

SpriteQuad SpriteRenderer::WorldQuad() const {
  const Mat4& toWorld = Trans().Matrix();
  // Without a sprite the bounds shrink to the object's position.
  if (!sprite) return {Vec3(toWorld[3]), Vec3(0), Vec3(0)};
  return SpriteQuad::Of(*sprite, toWorld, size.value_or(sprite->WorldSize()), flipX);
}

Bounds SpriteRenderer::WorldBounds() const { return WorldQuad().Box(); }

void SpriteRenderer::Submit(RenderQueue& queue) const {
  if (sprite) WorldQuad().Submit(queue, *this, *sprite, additive, color);
}

}  // namespace engine
