#pragma once

#include <array>

#include "game/flow/board.h"
#include "game/flow/scene_singleton.h"

namespace game {

class BoardAnim;

/// Switches between the screens and tells everybody about it.
class BoardManager : public Utils::SceneSingleton<BoardManager> {
 public:
  using Board = game::Board;

  /// Hides the current board, unless the new one is an overlay over a normal one, and shows the new one; then the same
  /// for a queued board. The current board may be shown again.
  void ShowBoard(Board newBoard);
  /// Queues a board to follow the one that the running or the next ShowBoard shows.
  void ShowAsNextBoard(Board nextBoard) { nextInQueueBoard = nextBoard; }

  Board CurrentBoard() const { return currentBoard; }
  bool CurrentBoardIs(Board board) const { return board == currentBoard; }

  // These leave the board current and raise nothing.
  void HideControlls();
  void HideControlsImmediately();
  void HideBoard();

  void SetBoard(Board board, BoardAnim& anim);

  std::array<engine::Ref<BoardAnim>, BoardCount> boards;
  /// With the new board, which is current by then.
  engine::Event<Board> OnBoardShow;
  /// With the board being left, even when it stays visible under an overlay.
  engine::Event<Board> OnBoardHide;

 private:
  BoardAnim& AnimOf(Board board) const;
  void SwitchTo(Board newBoard);

  Board currentBoard = Board::playMenu;
  Board nextInQueueBoard = Board::none;
};

}  // namespace game
