#pragma once

#include "engine/scene/component.h"

namespace game {

/// Counts what a wheel of the 2D car touches, and tells the car.
class WheelCollisions : public engine::Component {
 public:
  bool IsTouching() const { return isTouching; }
  bool IsActive() const { return isActive; }
  /// For good: the run is over.
  void DisableCollisions();

 private:
  void OnCollisionEnter2D(const engine::Collision2D& hit) override;
  void OnCollisionStay2D(const engine::Collision2D& hit) override;
  void OnCollisionExit2D(const engine::Collision2D& hit) override;

  bool isActive = true;
  bool isTouching = false;
  int64_t touchedCount = 0;
};

}  // namespace game
