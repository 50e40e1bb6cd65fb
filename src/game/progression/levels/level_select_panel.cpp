/*
 * Builds a button for each level, and a closing card, once the level controller announces that it
 * is ready; until then the panel has no buttons. From then on the controller's events and each
 * showing of the board make it read the lock states afresh, so it keeps no copy of them. Clicks on
 * the back button go straight to the controller.
 */
#include "game/progression/levels/level_select_panel.h"

#include "engine/ui/scroll_view.h"
#include "game/flow/board_manager.h"
#include "game/progression/levels/level_select_button.h"
#include "game/progression/levels/level_select_controller.h"

using namespace engine;
using namespace game;

namespace UI::LevelSelect {

void LevelSelectPanel::OnCreate() {
  scrollRect = Object().GetInChildren<ui::ScrollView>(Include::Inactive);
  originButton->Object().SetActive(false);
  LevelSelectController::InitializedEvent.Add(this, &LevelSelectPanel::LevelSelectControllerInitialized);
}

void LevelSelectPanel::LevelSelectControllerInitialized() {
  // Detaching first means that the buttons are built only once for this panel.
  LevelSelectController::InitializedEvent.Remove(this);
  const LevelSelectController& levels = *LevelSelectController::Instance();
  ShowSliderOnID = levels.CurrentSelectedLevelIndex();
  // One more than the levels: with 10 levels there are 11 buttons, and index 10 is the coming-soon
  // card.
  levelButtons = button_list::Multiply(*originButton, levels.LevelCount() + 1);
  for (int index = 0; index <= levels.LevelCount(); ++index) {
    const bool comingSoon = index == levels.LevelCount();
    const Sprite* picture = comingSoon ? levels.ComingSoonSprite() : levels.LevelParameters()[index].sprite;
    levelButtons[index]->Init(index, picture, comingSoon, levels.GetReachedStars(index));
    button_list::Activate(levelButtons[index]->Object(), index, guiSpeedCurve);
  }
  button_list::JoinBoard(Object());
  RefreshButtons();

  BoardManager::Instance()->OnBoardShow.Add(this, &LevelSelectPanel::BoardShow);
  LevelSelectController::LevelUnlockedEvent.Add(this, [this](int, const std::string&) { RefreshButtons(); });
}

void LevelSelectPanel::BoardShow(Board board) {
  if (board != Board::levelSelect) return;
  // The exchange uses the request up, so later showings leave the scroll position alone until
  // another index is set.
  if (ShowSliderOnID != -1) {
    button_list::ScrollTo(scrollRect, std::exchange(ShowSliderOnID, -1), std::ssize(levelButtons));
  }
  RefreshButtons();
}

void LevelSelectPanel::RefreshButtons() {
  const LevelSelectController& levels = *LevelSelectController::Instance();
  for (const auto& button : levelButtons) {
    button->SetButtonState(levels.IsLevelUnlocked(button->Index()), levels.IsLevelUnlockedTemporary(button->Index()));
  }
}

void LevelSelectPanel::ClickBackButton() { LevelSelectController::Instance()->ButtonBack(); }

}  // namespace UI::LevelSelect
