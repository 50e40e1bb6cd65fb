#pragma once

#include "content/theme/board_builder.h"

namespace game {
class GameManager;
}

namespace content {

/// The frame of the main scene's interface, which the boards' builders add to.
struct Shell {
  /// Makes the canvases, the board manager, and the boards that many builders share.
  explicit Shell(game::GameManager& gameManager);

  /// A board on the `boards` canvas, over those made before it.
  theme::BoardBuilder NewBoard(game::Board board) const { return {boards, boardManager, board}; }

  game::GameManager& gameManager;
  /// An object for components that have no look.
  engine::SceneObject& managers;
  game::BoardManager& boardManager;

  // The canvases, from the bottom up. The first two are switched off in a run without readouts.
  engine::SceneObject& gameplay;  ///< The run board and the start hint.
  engine::SceneObject& dynamic;   ///< What pops up during a run.
  engine::SceneObject& menu;      ///< Both play menus.
  engine::SceneObject& boards;    ///< Every other board.
  engine::SceneObject& common;    ///< What several boards share, such as the wallet and the promo square.
  engine::SceneObject& popups;    ///< The waiting board, messages and the developer panel.

  theme::BoardBuilder playMenu;
  theme::BoardBuilder liveOpsMenu;
  theme::BoardBuilder run;
};

}  // namespace content
