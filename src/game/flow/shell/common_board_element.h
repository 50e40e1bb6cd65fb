#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/flow/board.h"

namespace game {

class GuiRectAnim;

/// Slides the GuiRectAnim on its object in on some boards and out on all others.
class CommonBoardElement : public engine::Component {
 public:
  std::vector<Board> showOnBoards;
  /// It stays hidden in a scene that was loaded with fewer runs started than this.
  int showFromGameAttempts = -1;

 private:
  void OnStart() override;
  void OnBoardShow(Board board);

  engine::Ref<GuiRectAnim> myAnim;
};

}  // namespace game
