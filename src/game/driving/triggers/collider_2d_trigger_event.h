#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

/// A zone that announces the 2D car's first entry and first exit, and may keep its run from ending.
class Collider2DTriggerEvent : public engine::Component {
 public:
  /// With true when the car enters a zone that forgives that, with false when it has left.
  static inline engine::Event<bool> IgnoreGameOverVelocityEvent, IgnoreGameOverUpsideDownEvent;

  engine::Event<> TriggerEnterEvent, TriggerExitEvent;
  bool ignoreGameOverVelocity = false;
  bool ignoreGameOverUpsideDown = false;

 private:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void SetCarInside(bool inside) const;

  bool wasEnter = false, wasExit = false;
  int enterCount = 0;  ///< The car's colliders that are inside.
};

}  // namespace game
