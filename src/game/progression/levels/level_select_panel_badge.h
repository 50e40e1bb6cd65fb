#pragma once

#include <vector>

#include "game/flow/board.h"
#include "game/flow/scene_singleton.h"
#include "game/flow/utility/objects.h"
#include "game/progression/levels/level_settings.h"

namespace UI::LevelSelect {

/// Keeps track of the levels that an update has added, and shows the menu's badge until the player has seen them.
class LevelSelectPanelBadge : public Utils::SceneSingleton<LevelSelectPanelBadge> {
 public:
  /// The most levels that the game has had; 0 before the first launch.
  static int LevelSelectCount();
  static void SetLevelSelectCount(int count);
  static bool CanShowBadge();
  static void SetCanShowBadge(bool state);

  /// Whether the level is new; false outside the list.
  bool CanShowLevelBadge(int index) const;
  void CanShowLevelBadge(int index, bool state);
  void SetBadge(bool state) { game::SetActive(badgeObjects, state); }

  /// The buttons' badges are to look up their levels.
  static inline engine::Event<> InitializeLevelButtonBadgeEvent;
  /// With a level's index and whether its badge shows.
  static inline engine::Event<int, bool> LevelButtonBadgeEvent;

  game::ObjectList badgeObjects;

 private:
  void OnCreate() override;

  void LevelSelectControllerInitialized();
  void BoardHide(game::Board board);

  std::vector<game::LevelSettings> levelParams;
};

}  // namespace UI::LevelSelect
