/*
 * Switches the badge objects of one level button whenever the level panel's event names its index.
 */
#include "game/progression/levels/level_select_button_badge.h"

#include "game/progression/levels/level_select_button.h"
#include "game/progression/levels/level_select_panel_badge.h"

namespace UI::LevelSelect {

void LevelSelectButtonBadge::OnCreate() {
  if (badgeObjects.empty()) return;
  LevelSelectPanelBadge::InitializeLevelButtonBadgeEvent.Add(this,
                                                             &LevelSelectButtonBadge::InitializeLevelButtonBadgeEvent);
  LevelSelectPanelBadge::LevelButtonBadgeEvent.Add(this, &LevelSelectButtonBadge::LevelSelectIndexEvent);
  // The button may have been set up before this badge subscribed, so the index is also read here;
  // the query below needs it.
  InitializeLevelButtonBadgeEvent();
  SetBadge(LevelSelectPanelBadge::Instance()->CanShowLevelBadge(levelIndex));
}

void LevelSelectButtonBadge::InitializeLevelButtonBadgeEvent() {
  // Without a button above, the index keeps its value, which is -1 at first.
  if (const LevelSelectButton* button = Object().GetInParents<LevelSelectButton>()) levelIndex = button->Index();
}

void LevelSelectButtonBadge::LevelSelectIndexEvent(int index, bool enableBadge) {
  if (index == levelIndex) SetBadge(enableBadge);
}

}  // namespace UI::LevelSelect
