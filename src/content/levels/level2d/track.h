#pragma once

#include <optional>

#include "content/levels/profile.h"
#include "engine/physics2d/surface_2d.h"

namespace content {

/// The solid shape of a 2D level, in metres from the lip of its ramp.
struct Track {
  struct Ground {
    std::string style;  ///< Its paint, by its name in the level's look.
    Profile profile;
    /// Where a structure such as the ramp stands; natural ground has no bottom.
    std::optional<float> base;
    engine::Surface2D surface;
  };

  static Track Read(const engine::Data& level);

  /// The highest natural ground at x; none over a gap.
  const Ground* GroundAt(float x) const;
  /// Of the natural ground; across a gap, the line between its edges.
  float HeightAt(float x) const;
  engine::Vec2 PointAt(float x) const { return {x, HeightAt(x)}; }

  std::vector<Ground> grounds;
  float start = 0;  ///< Where the car waits.
  float end = 0;    ///< Where the camera stops and the run with it.
  float floor = 0;  ///< What falls this low is lost.
};

}  // namespace content
