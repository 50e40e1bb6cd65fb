#pragma once

#include "engine/scene/component.h"

namespace game {

/// A zone before the live-ops target that slows the game while the car is inside.
class LiveOpsSlowMotionTrigger : public engine::Component {
 public:
  void EnableSlowMotion();
  void DisableSlowMotion();

 private:
  void OnStart() override;
  void OnTriggerEnter3D(engine::Collider3D& other) override;
  void OnTriggerExit3D(engine::Collider3D& other) override;

  void HandleLevelWin() { DisableSlowMotion(); }
  static engine::Routine MoveTimeScale(float target, float speed);

  bool slowMoEnabled = false;
};

}  // namespace game
