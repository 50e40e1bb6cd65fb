#pragma once

#include "game/driving/props3d/animated_figure.h"

namespace game {

/// Grazes and hops about until the car comes.
class Sheep : public AnimatedFigure {
 private:
  void OnStart() override;
  engine::Routine PlayDefaultClipSoon();
};

}  // namespace game
