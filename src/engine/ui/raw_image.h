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

  void Draw(const DrawContext& context) override;
};

}  // namespace engine::ui
