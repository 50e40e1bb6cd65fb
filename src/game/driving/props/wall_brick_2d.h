#pragma once

#include "engine/scene/component.h"

namespace game {

/// A brick that stops blocking the 2D car shortly after the car first hits it.
class WallBrick2D : public engine::Component {
 public:
  void DoTrigger();

 private:
  void OnCollisionEnter2D(const engine::Collision2D& hit) override;

  bool wasTriggered = false;
};

}  // namespace game
