#pragma once

#include "content/levels/level2d/ground_paint.h"

namespace content {

/// A 2D level's file in resources/levels/looks: all that is seen of it and does not change how it plays.
struct Look {
  /// The paint of the grounds and waters of that style.
  GroundPaint Paint(const std::string& style) const { return GroundPaint::Read(file["grounds"][style]); }
  /// A prop's picture, or the one that this look swaps in for it.
  const engine::Sprite& Art(const std::string& name) const;

  engine::Data file;
};

}  // namespace content
