#pragma once

#include "engine/scene/component.h"

namespace game {

/// The trigger over a lift's platform: it keeps the 2D car rising with the platform instead of bouncing on it.
/// The component is enabled while it carries the car.
class ElevatorScript : public engine::Component {
 public:
  /// Switches the lift off for good.
  void ForceDisableTrigger();

  engine::Ref<engine::Transform> targetTransPosY;  ///< The platform.

 private:
  void OnStart() override { SetEnabled(carried); }
  void OnFrame() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void LetGo();

  engine::Ref<engine::Collider2D> carried;  ///< The first of the car's colliders to come in.
  float lastPlatformY = 0;
  bool isForceDisabled = false;
};

}  // namespace game
