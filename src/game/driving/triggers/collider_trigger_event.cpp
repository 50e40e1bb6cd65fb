/*
 * Raises each event once; the exchange sits behind the car check, so a collider of something else
 * does not use up that one chance.
 */
#include "game/driving/triggers/collider_trigger_event.h"

#include "game/driving/car3d/rear_wheel_drive.h"

namespace game {

void ColliderTriggerEvent::OnTriggerEnter3D(engine::Collider3D& other) {
  if (RearWheelDrive::Of(other) && !std::exchange(wasEnter, true)) TriggerEnterEvent.Raise();
}

void ColliderTriggerEvent::OnTriggerExit3D(engine::Collider3D& other) {
  if (RearWheelDrive::Of(other) && !std::exchange(wasExit, true)) TriggerExitEvent.Raise();
}

}  // namespace game
