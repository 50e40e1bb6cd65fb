#pragma once

#include "engine/ui/graphic.h"

namespace engine::ui {

/// Beams of light that spread from the centre of the largest square in the rectangle and fade out at its edge. They are
/// plain triangles, which cost far less to fill than a picture of them.
class Rays : public Graphic {
 public:
  int count = 12;
  float width = 16;  ///< Degrees across each beam.

  void Draw(const DrawContext& context) override;
};

}  // namespace engine::ui
