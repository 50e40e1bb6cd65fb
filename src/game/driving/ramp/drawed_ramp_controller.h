#pragma once

#include <limits>
#include <span>
#include <vector>

#include "game/flow/scene_singleton.h"

namespace engine {
class Renderable;
}

namespace game {

/// Poses the 3D ramp after the drawn line. The ramp is a chain of pieces, each the first child of the one before;
/// this sits on the first.
class DrawedRampController : public Utils::SceneSingleton<DrawedRampController> {
 public:
  /// Stands for a segment that is not part of the ramp.
  static constexpr float NoSegment = std::numeric_limits<float>::lowest();

  /// One angle for each piece, in degrees as on the screen: 270 is level, 315 climbs at 45 degrees.
  void InitRamp(std::span<const float> angles);

  int partsCount = 0;
  /// Is put just beyond the ramp's far end.
  engine::Ref<engine::Transform> jumpTriggerTrans;

 private:
  void OnStart() override { CollectPieces(); }

  void CollectPieces();
  void ShowPiece(size_t index, bool shown);

  std::vector<engine::Ref<engine::Transform>> rampParts;
  engine::Ref<engine::Renderable> firstRampRend;
};

}  // namespace game
