#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace content {

/// Ends the run of the 3D car on its object when it cannot end by itself: it has come to lie on loose props without
/// ever touching the ground, or something keeps it moving long after its landing. A car that something (a drawn
/// ramp, say) traps before the launch has the level restarted.
class StallGuard : public engine::Component {
 public:
  // Game seconds.
  float longestTrapped = 3.5f;
  float longestPerch = 3;
  float longestRunOut = 18;

 private:
  void OnFrame() override;

  /// Before the launch: whether the player has driven for too long without getting any further.
  bool IsTrapped();

  std::optional<float> furthest;
  float trapped = 0, perched = 0, runOut = 0;
};

}  // namespace content
