#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

/// The zone at the end of the ramp that launches a car.
class JumpTrigger : public engine::Component {
 public:
  /// The car calls this. Only the first call in a scene counts.
  void TriggerNow() {
    if (!std::exchange(isTriggered, true)) OnTriggeredEvent.Raise();
  }

  static inline bool isTriggered = false;
  engine::Event<> OnTriggeredEvent;

 private:
  void OnStart() override { isTriggered = false; }
};

}  // namespace game
