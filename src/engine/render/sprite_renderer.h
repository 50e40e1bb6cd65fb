#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/renderable.h"

namespace engine {

struct Sprite;
class RenderQueue;

/// Where a sprite lies in the world: its bottom left corner and its two sides.
struct SpriteQuad {
  Vec3 bottomLeft, right, up;

  /// `metres` wide and high, its pivot on the origin of `toWorld`, mirrored left to right with `flipX`.
  static SpriteQuad Of(const Sprite& sprite, const Mat4& toWorld, Vec2 metres, bool flipX);
  Bounds Box() const;
  /// Hands it to the queue if its camera sees it.
  void Submit(RenderQueue& queue, const Renderable& owner, const Sprite& sprite, bool additive, Color color) const;
};

/// Draws a sprite in its object's x-y plane, with the sprite's pivot on the object.
class SpriteRenderer : public Renderable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string_view spriteName, int sortingOrder = 0);

  Bounds WorldBounds() const override;
  void Submit(RenderQueue& queue) const override;

  const Sprite* sprite = nullptr;
  Color color{1, 1, 1, 1};
  std::optional<Vec2> size;  ///< Metres before the object's scale; by default the sprite's own.
  bool flipX = false;
  bool additive = false;  ///< Brightens what is behind it: glows and flames.

 private:
  SpriteQuad WorldQuad() const;
};

}  // namespace engine
