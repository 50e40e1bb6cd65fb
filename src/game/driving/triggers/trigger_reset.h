#pragma once

#include "engine/scene/component.h"

namespace game {

/// A zone that ends the run of the car that touches it.
class TriggerReset : public engine::Component {
 public:
  bool hardReset = false;  ///< Restart the level at once, without results.

 private:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerEnter3D(engine::Collider3D& other) override;
};

}  // namespace game
