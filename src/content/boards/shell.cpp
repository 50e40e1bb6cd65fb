/*
 * Creates the canvases, the board manager and the three shared boards that the other builders
 * fill.
 */
#include "content/boards/shell.h"

#include "engine/ui/canvas.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

SceneObject& NewCanvas(std::string name) { return ui::Canvas::Create(std::move(name)).Object(); }

}  // namespace

// Members are initialized in the order of their declaration in the header. The three boards must
// stay last there, since they take the board manager and a canvas that have to exist already.
Shell::Shell(GameManager& gameManager)
    : gameManager(gameManager),
      managers(gameManager.Object()),
      boardManager(managers.Add<BoardManager>()),
      gameplay(NewCanvas("Canvas-Gameplay")),
      dynamic(NewCanvas("Canvas-Dynamic")),
      menu(NewCanvas("Canvas-Menu")),
      boards(NewCanvas("Canvas-Boards")),
      common(NewCanvas("Canvas-Common")),
      popups(NewCanvas("Canvas-Popups")),
      playMenu(menu, boardManager, Board::playMenu),
      liveOpsMenu(menu, boardManager, Board::liveOps_playMenu),
      run(gameplay, boardManager, Board::gamePlay) {
  gameManager.canvasRect = ui::AnchoredRect::Of(dynamic);
}

}  // namespace content
