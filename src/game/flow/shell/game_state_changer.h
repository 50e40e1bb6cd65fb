#pragma once

#include "game/flow/board_manager.h"
#include "game/flow/feedback/sfx_manager.h"

namespace game {

/// What a button needs to lead to another board.
class GameStateChanger : public engine::Component {
 public:
  Board boardToChange = Board::playMenu;
  bool playSound = true;
  ClipType soundClip = ClipType::buttonDown;

  void ChangeState() {
    BoardManager& boards = *BoardManager::Instance();
    if (boards.CurrentBoardIs(boardToChange)) return;
    if (playSound) SfxManager::Instance()->PlaySound(soundClip);
    boards.ShowBoard(boardToChange);
  }
};

}  // namespace game
