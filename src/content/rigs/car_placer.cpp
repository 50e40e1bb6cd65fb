/*
 * Moves the car and chase camera to the level's start, once on the first late frame and again on
 * each of two events.
 */
#include "content/rigs/car_placer.h"

#include "content/levels/level3d/car_start.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "game/driving/cameras/camera_move.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/progression/cars/new_car_counter_manager.h"
#include "game/progression/levels/level_select_controller.h"

using namespace engine;
using namespace game;

namespace content {

void CarPlacer::OnCreate() {
  const auto place = [this](const auto&...) { Place(); };
  LevelSelectController::LevelLoadedEvent.Add(this, place);
  NewCarCounterManager::SelectedCarEvent.Add(this, place);
}

// The level is announced a frame after it stands, and the scene's first picture should not be taken from elsewhere.
void CarPlacer::OnLateFrame() {
  Place();
  SetEnabled(false);
}

void CarPlacer::Place() const {
  const CarStart* start = Scenes::Find<CarStart>();
  RearWheelDrive* car = NewCarCounterManager::Instance()->CarScript();
  // This comes before the early return, so that a level without a start still switches the car
  // off.
  if (car) car->Object().SetActive(start != nullptr);
  if (!start) return;

  const Vec3 position = start->Trans().Position();
  const Quat rotation = start->Trans().Rotation();
  // The camera is placed even when there is no car yet.
  chase->Trans().SetPose(position + chase->deltaPos, rotation * Euler(chase->rotationEuler0));
  if (!car) return;
  car->Trans().SetPose(position, rotation);
  // Clears the motion from before the move, which would otherwise carry the car off its start.
  car->Rigid()->SetVelocity({});
  car->Rigid()->SetAngularVelocity({});
}

}  // namespace content
