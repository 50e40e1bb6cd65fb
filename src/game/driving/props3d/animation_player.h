#pragma once

#include "game/driving/props3d/animated_figure.h"

namespace game {

/// A figure, such as a spectator, that plays one clip or one after another, and may fly off with what hits it.
class AnimationPlayer : public AnimatedFigure {
 public:
  float velocityMultiplier = -1;  ///< Its share of the hitter's velocity; none unless above 0.
  bool doLoop = false;
  engine::Vec2 delatAtStart{0, 1.5f};  ///< The range of the seconds before its first clip.

 private:
  void OnStart() override;
  void OnKnockedOver(engine::Collider3D& by) override;
  engine::Routine BeginSoon();
};

}  // namespace game
