/*
 * Fills one car's button, switches its look between the lock states and forwards clicks to
 * NewCarCounterManager. Init comes first, as it stores the ID that the later calls pass on, and it
 * needs the stats of the roster to be in CarParameterValues already.
 */
#include "game/progression/cars/car_select_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/flow/utility/objects.h"
#include "game/progression/cars/car_parameter_values.h"
#include "game/progression/cars/car_value_bar.h"
#include "game/progression/cars/new_car_counter_manager.h"
#include "game/progression/labels.h"

namespace game {

void CarSelectButton::Init(int carID, int displayNumber, const CarSettings& carSettings) {
  index = carID;
  button->Clicked.Add(this, &CarSelectButton::ButtonClicked);
  if (carImage && carSettings.sprite) carImage->sprite = carSettings.sprite;
  ShowParameter(title, displayNumber + 1, "CAR: ");
  for (size_t bar = 0; bar < valueBars.size(); ++bar) {
    // The bar's position picks the stat: bar 0 shows SPEED and bar 1 WEIGHT.
    const auto stat = static_cast<CarParameterValues::ValueType>(bar);
    valueBars[bar]->RefreshBar(CarParameterValues::GetValuePercent(carID, stat));
  }
  InitializedEvent.Raise(carID);
}

void CarSelectButton::SetButtonState(bool unlocked, bool tried) {
  const bool locked = !unlocked && !tried;
  // An empty optional equals neither true nor false, so the first call always gets through to set
  // the look.
  if (std::exchange(selectable, !locked) == !locked) return;
  if (carImage) carImage->color = locked ? lockedColor : unlockColor;
  SetActive(unlockedContent, unlocked);
  SetActive(temporaryUnlockedContent, tried && !unlocked);
  SetActive(lockedContent, locked);
  SetActive(temporaryLockedContent, locked);
  // The bars go by ownership alone: a car that is merely tried passes false here.
  for (const auto& bar : valueBars) bar->RefreshState(unlocked);
}

void CarSelectButton::ButtonClicked() {
  // Until a state has been set, a click counts as one on a locked car.
  if (!selectable.value_or(false)) return;
  NewCarCounterManager::Instance()->ChangeCar(index);
  ButtonClickedEvent.Raise();
}

void CarSelectButton::TryCarByVideo() { NewCarCounterManager::Instance()->TryUnlockCarByVideo(index); }

}  // namespace game
