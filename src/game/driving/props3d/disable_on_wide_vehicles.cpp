/*
 * Applies the current selection on creation and again at each selection event, so the objects
 * follow a change of car.
 */
#include "game/driving/props3d/disable_on_wide_vehicles.h"

#include "game/progression/cars/new_car_counter_manager.h"

namespace game {

void DisableOnWideVehicles::OnCreate() {
  NewCarCounterManager::SelectedCarEvent.Add(this, [this](const CarSettings& car) { SetObject(car.itsWideVehicle); });
  // Sets the state that holds until the next event.
  SetObject(NewCarCounterManager::Instance()->ItsWideVehicle());
}

void DisableOnWideVehicles::SetObject(bool wide) {
  Object().SetActive(!wide);
  for (const auto& object : toDisable) object->SetActive(!wide);
  for (const auto& object : toEnable) object->SetActive(wide);
}

}  // namespace game
