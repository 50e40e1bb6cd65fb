#include "game/driving/triggers/trigger_reset.h"

#include "engine/physics2d/collider_2d.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/flow/game_manager.h"

namespace game {

void TriggerReset::OnTriggerEnter2D(engine::Collider2D& other) {
  CarController* car = other.Object().GetInParents<CarController>();
  // A car has many colliders, and the first of them has ended the run.
  if (!car || !car->Enabled()) return;
  hardReset ? GameManager::Instance()->ResetGameplay() : car->TryGameOver();
}

void TriggerReset::OnTriggerEnter3D(engine::Collider3D& other) {
  RearWheelDrive* car = RearWheelDrive::Of(other);
  if (!car || !car->Enabled()) return;
  hardReset ? GameManager::Instance()->ResetGameplay() : car->SoftResetGameplay(false);
}

}  // namespace game
