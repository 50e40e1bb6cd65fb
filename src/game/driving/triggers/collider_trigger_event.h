#pragma once

#include "engine/scene/component.h"

namespace game {

/// Tells when the 3D car first enters its trigger, and when it first leaves it.
class ColliderTriggerEvent : public engine::Component {
 public:
  engine::Event<> TriggerEnterEvent, TriggerExitEvent;

 private:
  void OnTriggerEnter3D(engine::Collider3D& other) override;
  void OnTriggerExit3D(engine::Collider3D& other) override;

  bool wasEnter = false, wasExit = false;
};

}  // namespace game
