/*
 * Builds one button for each car once the roster announces itself, then keeps the buttons' states
 * and the scroll position current. OnCreate only hooks the roster's event, because the car list is
 * read when CarManagerInitialized runs. From then on, showing the car board or unlocking a car
 * leads to RefreshButtons, which asks the roster afresh, so no lock state is kept here.
 */
#include "game/progression/cars/car_select_panel.h"

#include "engine/ui/scroll_view.h"
#include "game/flow/board_manager.h"
#include "game/progression/cars/car_select_button.h"
#include "game/progression/cars/new_car_counter_manager.h"

using namespace engine;

namespace game {

void CarSelectPanel::OnCreate() {
  scrollRect = Object().GetInChildren<ui::ScrollView>(Include::Inactive);
  originButton->Object().SetActive(false);
  NewCarCounterManager::CarManagerInitialized.Add(this, &CarSelectPanel::CarManagerInitialized);
}

void CarSelectPanel::CarManagerInitialized() {
  // The event is static and the buttons are built once, so a later raise must not reach this panel
  // again.
  NewCarCounterManager::CarManagerInitialized.Remove(this);
  const std::vector<CarSettings>& cars = NewCarCounterManager::Instance()->CarParameters();
  carButtons = button_list::Multiply(*originButton, std::ssize(cars));
  for (int carID = 0; carID < std::ssize(cars); ++carID) {
    carButtons[carID]->Init(carID, carID, cars[carID]);
    button_list::Activate(carButtons[carID]->Object(), carID, guiSpeedCurve);
  }
  button_list::JoinBoard(Object());

  BoardManager::Instance()->OnBoardShow.Add(this, &CarSelectPanel::BoardShow);
  const auto refresh = [this](const CarSettings&) { RefreshButtons(); };
  NewCarCounterManager::UnlockedCarEvent.Add(this, refresh);
  NewCarCounterManager::UnlockedTemporaryCarEvent.Add(this, refresh);
}

void CarSelectPanel::BoardShow(Board board) {
  if (board != Board::carSelect) return;
  // The first showing starts at the top and leaves ShowSliderOnID alone, so a car requested before
  // it, say 4, is scrolled to on the second showing.
  if (std::exchange(itsFirstShowPanel, false)) {
    button_list::ScrollTo(scrollRect, 0, std::ssize(carButtons));
  } else if (ShowSliderOnID != -1) {
    button_list::ScrollTo(scrollRect, std::exchange(ShowSliderOnID, -1), std::ssize(carButtons));
  }
  RefreshButtons();
}

void CarSelectPanel::RefreshButtons() {
  const NewCarCounterManager& roster = *NewCarCounterManager::Instance();
  for (const auto& button : carButtons) {
    button->SetButtonState(roster.IsCarUnlocked(button->Index()), roster.IsCarUnlockedTemporary(button->Index()));
  }
}

}  // namespace game
