/*
 * Looks up each screen's BoardAnim by its number and moves from the current one to the next,
 * raising an event on either side of the change. ShowBoard() goes on until the queue is empty, so
 * a handler may queue a follow-up board during a switch.
 */
#include "game/flow/board_manager.h"

#include "game/flow/board_anim.h"
#include "game/flow/feedback/sfx_manager.h"

namespace game {

void BoardManager::ShowBoard(Board newBoard) {
  SwitchTo(newBoard);
  while (nextInQueueBoard != Board::none) SwitchTo(std::exchange(nextInQueueBoard, Board::none));
}

void BoardManager::SwitchTo(Board newBoard) {
  BoardAnim& next = AnimOf(newBoard);
  BoardAnim& current = AnimOf(currentBoard);
  // An overlay replacing another overlay still hides the old one; only a normal board stays under
  // it.
  if (!next.dontHideOther || current.dontHideOther) current.Hide();
  OnBoardHide.Raise(currentBoard);

  // Set before Show(), so handlers of the board's own events already see the new board as current.
  currentBoard = newBoard;
  next.Show();
  OnBoardShow.Raise(currentBoard);
  if (newBoard == Board::playMenu) SfxManager::Instance()->PlaySound(SfxManager::ClipType::buttonSlide);
}

void BoardManager::HideControlls() { AnimOf(currentBoard).HideControls(); }

void BoardManager::HideControlsImmediately() { AnimOf(currentBoard).HideControlsImmediately(); }

void BoardManager::HideBoard() { AnimOf(currentBoard).Hide(); }

void BoardManager::SetBoard(Board board, BoardAnim& anim) { boards.at(static_cast<size_t>(board)) = anim; }

// Board::none turns into a huge index, for which at() throws. The slot must have been filled
// beforehand.
BoardAnim& BoardManager::AnimOf(Board board) const { return *boards.at(static_cast<size_t>(board)); }

}  // namespace game
