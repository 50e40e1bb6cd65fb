#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace engine {

/// The light, air and sky of a place. A surface shows its colour times (ambient + sun on it).
struct Lighting {
  Vec3 towardsSun{-0.45f, 0.8f, -0.4f};  ///< Need not be of unit length.
  Color sunColor{0.36f, 0.33f, 0.25f, 1};
  Color ambientAbove{0.78f, 0.8f, 0.86f, 1};  ///< On faces that look up.
  Color ambientBelow{0.62f, 0.6f, 0.68f, 1};  ///< On faces that look down.

  Color fogColor{0.80f, 0.91f, 1, 1};  ///< Best the same as `skyHorizon`.
  float fogStart = 0;                  ///< Metres from the camera.
  float fogEnd = 0;                    ///< Where only fog is seen; no fog unless it is beyond `fogStart`.

  Color skyTop{0.24f, 0.58f, 0.96f, 1};
  Color skyHorizon{0.80f, 0.91f, 1, 1};
  Color skyBottom{0.80f, 0.91f, 1, 1};
  float skySpread = 30;  ///< Degrees from the horizon at which the top and bottom colours are reached.
};

}  // namespace engine
