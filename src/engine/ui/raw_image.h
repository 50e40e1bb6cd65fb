#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {
class Texture;
}

namespace engine::ui {

/// A whole texture, such as a camera's or a video's, stretched over the rectangle. Without one it shows nothing.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  /// The part of the rectangle, and so of the texture, that is drawn, in fractions of it from `Rect::min`. What lies
  /// outside stays see-through, which saves filling pixels that the texture leaves empty anyway.
  Rect shown{{0, 0}, {1, 1}};

  void Draw(const DrawContext& context) override;
};

}  // namespace engine::ui
