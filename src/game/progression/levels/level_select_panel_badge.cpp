/*
 * Compares the stored number of levels with the length of the present list to find out whether
 * levels were added, and switches the menu's badge and the level badges accordingly. The count,
 * the menu flag and a seen flag for each level are kept in the settings. The list is copied when
 * the level controller is ready; before that no level counts as new. Hiding the level board marks
 * everything as seen.
 */
#include "game/progression/levels/level_select_panel_badge.h"

#include "engine/platform/settings.h"
#include "framework/utility/format.h"
#include "game/flow/board_manager.h"
#include "game/progression/levels/level_select_controller.h"

using namespace engine;
using namespace game;

namespace UI::LevelSelect {
namespace {

constexpr const char* LevelSelectCountPref = "LevelSelectCount";
constexpr const char* LevelSelectBadgePref = "LevelSelectBadge";
constexpr const char* LevelWasInBuildPref = "LevelWasInBuild_{0}";

// For prefsID 7 the key is "LevelWasInBuild_7", so moving a level within the list does not make it
// new again.
std::string SeenKey(const LevelSettings& level) { return Halvory::Format(LevelWasInBuildPref, level.prefsID); }

}  // namespace

int LevelSelectPanelBadge::LevelSelectCount() { return std::max(Settings::GetInt(LevelSelectCountPref), 0); }

void LevelSelectPanelBadge::SetLevelSelectCount(int count) {
  if (count != LevelSelectCount()) Settings::SetInt(LevelSelectCountPref, count);
}

bool LevelSelectPanelBadge::CanShowBadge() { return Settings::GetInt(LevelSelectBadgePref) == 1; }

void LevelSelectPanelBadge::SetCanShowBadge(bool state) {
  if (state != CanShowBadge()) Settings::SetBool(LevelSelectBadgePref, state);
}

bool LevelSelectPanelBadge::CanShowLevelBadge(int index) const {
  return index >= 0 && index < std::ssize(levelParams) && !Settings::GetBool(SeenKey(levelParams[index]));
}

// The stored flag means seen, hence the inversion: passing false stores true. Unlike the query
// above, an index outside the list throws here.
void LevelSelectPanelBadge::CanShowLevelBadge(int index, bool state) {
  Settings::SetBool(SeenKey(levelParams.at(index)), !state);
}

void LevelSelectPanelBadge::OnCreate() {
  SceneSingleton::OnCreate();
  LevelSelectController::InitializedEvent.Add(this, &LevelSelectPanelBadge::LevelSelectControllerInitialized);
  BoardManager::Instance()->OnBoardHide.Add(this, &LevelSelectPanelBadge::BoardHide);
}

void LevelSelectPanelBadge::LevelSelectControllerInitialized() {
  // Comes before the badge events below, so that the buttons know their levels when the states
  // arrive.
  InitializeLevelButtonBadgeEvent.Raise();
  levelParams = LevelSelectController::Instance()->LevelParameters();
  const int count = std::ssize(levelParams);
  // If 10 is stored and the list has 12, the count becomes 12 and the menu's badge goes on. A
  // stored 0 is a first launch: all levels are marked as seen and the badge stays off. A shorter
  // list changes nothing.
  if (LevelSelectCount() < count) {
    const bool isFirstLaunch = LevelSelectCount() == 0;
    SetLevelSelectCount(count);
    SetCanShowBadge(!isFirstLaunch);
    for (int index = 0; isFirstLaunch && index < count; ++index) CanShowLevelBadge(index, false);
  }
  SetBadge(CanShowBadge());
  // Runs one index past the list, where the answer is false, so the coming-soon card gets its
  // badge switched off too.
  for (int index = 0; index <= count; ++index) LevelButtonBadgeEvent.Raise(index, CanShowLevelBadge(index));
}

void LevelSelectPanelBadge::BoardHide(Board board) {
  if (board != Board::levelSelect) return;
  SetCanShowBadge(false);
  SetBadge(false);
  for (int index = 0; index < std::ssize(levelParams); ++index) {
    if (!CanShowLevelBadge(index)) continue;
    CanShowLevelBadge(index, false);
    LevelButtonBadgeEvent.Raise(index, false);
  }
}

}  // namespace UI::LevelSelect
