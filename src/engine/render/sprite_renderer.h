#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/renderable.h"

namespace engine {

struct Sprite;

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
  struct Quad {
    Vec3 bottomLeft, right, up;
  };
  Quad WorldQuad() const;
};

}  // namespace engine
