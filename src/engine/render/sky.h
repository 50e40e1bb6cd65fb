#pragma once

#include "engine/render/geometry_buffer.h"

namespace engine {

class Camera;
class Painter;
struct Lighting;

/// Paints a view's background with the sky's gradient: a grid over the screen, coloured by where each corner looks.
class Sky {
 public:
  /// Leaves the painter in a view of its own.
  void Draw(Painter& painter, const Camera& camera, const Lighting& lighting);

 private:
  GeometryBuffer grid;
};

}  // namespace engine
