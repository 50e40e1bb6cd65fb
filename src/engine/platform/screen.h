#pragma once

#include "engine/math/vectors.h"

namespace engine {

/// The game's picture: the whole window, or its middle when the window is too wide or too tall. In pixels.
class Screen {
 public:
  static constexpr float NarrowestAspect = 9.f / 21, WidestAspect = 3.f / 4;

  static int Width() { return size.x; }
  static int Height() { return size.y; }
  static Vec2 Size() { return size; }
  static float Aspect() { return static_cast<float>(size.x) / size.y; }

  static IVec2 WindowSize() { return windowSize; }
  /// The picture's lower left corner in the window; what lies around the picture is bars.
  static IVec2 Origin() { return (windowSize - size) / 2; }

  /// For the host.
  static void SetWindowSize(IVec2 pixels) {
    windowSize = glm::max(pixels, IVec2(1));
    const Vec2 limit(windowSize.y * WidestAspect, windowSize.x / NarrowestAspect);
    size = glm::min(windowSize, IVec2(glm::ceil(limit)));
  }

 private:
  static inline IVec2 windowSize{540, 960}, size{540, 960};
};

}  // namespace engine
