/*
 * Counts a wheel's contacts and passes enter and stay hits on to the car controller, until
 * DisableCollisions makes all three callbacks return early.
 */
#include "game/driving/car2d/wheel_collisions.h"

#include "game/driving/car2d/car_controller.h"

using namespace engine;

namespace game {

void WheelCollisions::DisableCollisions() {
  touchedCount = 0;
  isTouching = isActive = false;
}

void WheelCollisions::OnCollisionEnter2D(const Collision2D& hit) {
  if (!isActive) return;
  isTouching = true;
  ++touchedCount;
  if (CarController* car = CarController::Instance()) car->OnWheelCollisionEnter2D(hit);
}

void WheelCollisions::OnCollisionStay2D(const Collision2D& hit) {
  if (!isActive) return;
  isTouching = true;
  if (CarController* car = CarController::Instance()) car->OnWheelCollisionStay2D(hit);
}

void WheelCollisions::OnCollisionExit2D(const Collision2D&) {
  if (!isActive) return;
  // An exit with no counted enter leaves the count at 0 rather than below it.
  touchedCount = std::max<int64_t>(touchedCount - 1, 0);
  isTouching = touchedCount > 0;
}

}  // namespace game
