#pragma once

#include <vector>

#include "game/flow/board_manager.h"
#include "game/flow/scene_singleton.h"

namespace game {

/// Decides after which runs the player is asked to rate the game, and runs that board.
class RateMeController : public Utils::SceneSingleton<RateMeController> {
 public:
  /// The board is to be shown at the next start of the scene.
  static inline bool showRateMeAtSceneReload = false;

  /// The parts of the board's two designs.
  std::vector<engine::Ref<engine::SceneObject>> rateMeWithStars, rateMeWithoutStars;

  // The rules; remote values replace these.
  bool ENABLE_RATE_ME = false;
  int FIRST_RATE_ME_POPUP_ATTEMPT = -1;     ///< The run after which it first comes; -1 is never.
  int RATE_ME_POPUP_ATTEMPT_INTERVAL = -1;  ///< Runs between later prompts; none when 0 or less.
  bool SHOW_RATE_POPUP_WITH_STARS = true;

  /// The player has rated the game or closed the prompt, which ends all prompts.
  static bool Rated();
  static void SetRated(bool rated);

  /// Reads the remote rules.
  void Init();
  bool CanShowRateMe() const;
  void ShowRateMeBoard();
  void HideRateMeBoard();

  void ButtonRateUs();
  void ButtonLater();
  void ButtonClose();

 private:
  void OnStart() override;
  void OnDisable() override;

  engine::Routine ShowIfArmed();
  void HandleBoardShow(BoardManager::Board board);
  /// Switches on the chosen design.
  void ShowBoard();

  BoardManager::Board boardToBack = BoardManager::Board::playMenu;
};

}  // namespace game
