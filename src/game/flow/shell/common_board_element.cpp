/*
 * Looks the current board up in a list, once at start and again on each board change, and shows or
 * hides the animator by the result.
 */
#include "game/flow/shell/common_board_element.h"

#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"

namespace game {

void CommonBoardElement::OnStart() {
  myAnim = Get<GuiRectAnim>();
  BoardManager& boards = *BoardManager::Instance();
  OnBoardShow(boards.CurrentBoard());
  // Returning before the subscription keeps it hidden for good: with 3, counts 0 to 2 never react
  // to a board.
  if (showFromGameAttempts > 0 && GameManager::AttemptsCounter() < showFromGameAttempts) return myAnim->Hide();
  boards.OnBoardShow.Add(this, &CommonBoardElement::OnBoardShow);
}

void CommonBoardElement::OnBoardShow(Board board) {
  std::ranges::count(showOnBoards, board) > 0 ? myAnim->Show() : myAnim->Hide();
}

}  // namespace game
