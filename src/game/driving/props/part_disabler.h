#pragma once

#include "engine/scene/component.h"

namespace game {

/// A 2D piece that gets out of the car's way at the first touch, and may then vanish. It passes the touch on.
class PartDisabler : public engine::Component {
 public:
  void DoTrigger();

  bool autoTrigger = true;  ///< Otherwise only a related piece sets it off.
  bool disableCollisionWithCar = true;
  bool disappearPart = false;
  float disappearPartDelay = 2.5f;  ///< Real seconds before it fades.
  std::vector<engine::Ref<PartDisabler>> relatedObjects;

 private:
  void OnStart() override;
  void OnCollisionEnter2D(const engine::Collision2D& hit) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  engine::Routine Vanish();

  bool wasTriggered = false;
};

}  // namespace game
