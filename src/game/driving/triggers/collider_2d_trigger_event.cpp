/*
 * Counts the car's colliders in the zone and turns the count's first step up from 0 and its return
 * to 0 into flags on CarController. The enter and exit events fire once per component, the flags
 * on each visit.
 */
#include "game/driving/triggers/collider_2d_trigger_event.h"

#include "engine/physics2d/collider_2d.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/layers.h"

namespace game {

void Collider2DTriggerEvent::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.Object().Layer() != layers::Car2D) return;
  if (!std::exchange(wasEnter, true)) TriggerEnterEvent.Raise();
  // With two colliders the count goes 1, 2, 1, 0, and SetCarInside runs only at the first 1 and
  // the final 0.
  if (enterCount++ == 0) SetCarInside(true);
}

void Collider2DTriggerEvent::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.Object().Layer() != layers::Car2D) return;
  if (!std::exchange(wasExit, true)) TriggerExitEvent.Raise();
  enterCount = std::max(enterCount - 1, 0);
  if (enterCount == 0) SetCarInside(false);
}

void Collider2DTriggerEvent::SetCarInside(bool inside) const {
  if (ignoreGameOverVelocity && std::exchange(CarController::IgnoreGameOverVelocity, inside) != inside) {
    IgnoreGameOverVelocityEvent.Raise(inside);
  }
  if (ignoreGameOverUpsideDown && std::exchange(CarController::IgnoreGameOverUpsideDown, inside) != inside) {
    IgnoreGameOverUpsideDownEvent.Raise(inside);
  }
}

}  // namespace game
