#pragma once

#include <vector>

#include "content/levels/profile.h"
#include "engine/math/color.h"

namespace engine {
class MeshRenderer;
class SceneObject;
struct Sprite;
}  // namespace engine

namespace content {

/// How the area under a profile is painted: a fill that changes colour with depth, and a band along the top.
struct GroundPaint {
  static GroundPaint Read(const engine::Data& paint);

  /// Paints down to `bottom`. Without a band, the top fades out over `softEdge` metres. A long profile takes several
  /// meshes, side by side.
  std::vector<engine::MeshRenderer*> AddFill(engine::SceneObject& parent, const Profile& profile, float bottom,
                                             int paintOrder, float softEdge = 0) const;
  /// None without a band.
  std::vector<engine::MeshRenderer*> AddBand(engine::SceneObject& parent, const Profile& profile, int paintOrder) const;

  const engine::Sprite* fill = nullptr;  ///< A tile; without one the fill is plain.
  /// An atlas's "white", from which a plain fill that blends is drawn, so that it shares the draw calls of that
  /// atlas's pictures; without one it is drawn on its own.
  const engine::Sprite* plain = nullptr;
  float fillSize = 8;  ///< Metres across a tile.
  bool seeThrough = false;
  engine::Color color, deepColor;
  float shadeDepth = 20;  ///< Metres under the top at which `deepColor` is reached.

  const engine::Sprite* band = nullptr;  ///< A tile that repeats along the top, except on cliffs.
  float bandHeight = 1.5f;
  float bandAbove = 0;  ///< How much of that sticks out over the top.
};

}  // namespace content
