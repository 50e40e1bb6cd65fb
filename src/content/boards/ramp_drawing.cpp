#include "content/boards/ramp_drawing.h"

#include "content/boards/shell.h"
#include "content/theme/theme.h"
#include "engine/ui/canvas.h"
#include "game/driving/ramp/line_creator.h"
#include "game/driving/ramp/line_part.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr float LineWidth = 26;
/// Wider than any screen, even while the hint slides in.
constexpr float Everywhere = 10000;

/// On a regular level the Start hint is there at once, and a press anywhere is a press on it. In the live-ops mode it
/// waits for the first segment, and leaves the rest of the screen to the drawing.
class StartHint : public Component {
 public:
  Ref<LineCreator> drawing;
  Ref<SceneObject> wholeScreen;

 private:
  void OnCreate() override { BoardManager::Instance()->OnBoardShow.Add(this, &StartHint::HandleBoardShow); }

  void HandleBoardShow(Board board) {
    wholeScreen->SetActive(board == Board::playMenu);
    if (board == Board::playMenu) drawing->ShowTapAnim(true);
    if (board == Board::liveOps_playMenu && !drawing->CanMakeUndo()) drawing->HideTapAnim();
  }
};

void AddStartHint(Shell& shell, LineCreator& drawing) {
  SceneObject& menus =
      SlideOnBoards(shell.gameplay, Fill(), From::down, {Board::playMenu, Board::liveOps_playMenu}).Object();
  drawing.tapGuiAnim = Slide(menus, places::StartHint(), From::down);

  ui::Button& start =
      TextButton(Pulse(Group(drawing.tapGuiAnim->Object(), "Pulse"), 0.05f), "Start", "tap_to_start", Fill());
  start.Object().GetInChildren<Label>()->SetWrapping(Halvory::Localization::WrapMode::Allowed);
  // On the press, so that the same touch goes on to drive.
  start.Pressed.Add(&drawing, &LineCreator::StartGameplay);

  auto& hint = shell.managers.Add<StartHint>();
  hint.drawing = drawing;
  hint.wholeScreen = Group(start.Object(), "WholeScreen", Sized(Everywhere, Everywhere)).Add<ui::HitArea>().Object();
}

Placement LineStart(float width, float height) { return Centre(-400, -120, width, height); }

void BuildSegment(SceneObject& segment) {
  ui::AnchoredRect::Of(segment).Place(LineStart(LineWidth, 0).WithPivot({0.5f, 0}));
  RoundBox(segment, Fill(0, -LineWidth / 2, 0, -LineWidth / 2), Gold, LineWidth / 2);
  segment.Add<LinePart>().endPos = ui::AnchoredRect::Create("End", segment, Top(0, 0, 0, 0));
}

void AddDrawingArea(const BoardBuilder& board, LineCreator& drawing) {
  SceneObject& area = board.Switched("Drawing", Fill(0, 830, 0, 220));
  area.Add<ui::HitArea>();
  auto& touch = area.Add<ui::Control>();
  touch.Pressed.Add(&drawing, &LineCreator::PointerDown);
  touch.Released.Add(&drawing, &LineCreator::PointerUp);

  drawing.tutorialRamp = Group(area, "TutorialRamp");
  drawing.linePart = SceneObject::Instantiate(BuildSegment, &area).Get<LinePart>();
  drawing.handPointer = Icon(area, "pencil", LineStart(150, 150).WithPivot({0.12f, 0.14f})).Area();
  drawing.handPointerDeltaPos = {0, 0};
}

void AddTools(const BoardBuilder& board, LineCreator& drawing) {
  SceneObject& tools = board.Control(Bottom(0, BannerStripHeight + 110, 960, 158), From::down).Object();
  drawing.undoButton = GreysOut(MenuButton(tools, "Undo", "undo", "undo", Left(75, 0, 150, 158)));
  drawing.undoButton->Clicked.Add(&drawing, [&drawing] { drawing.Undo(); });
  drawing.trashButton = GreysOut(MenuButton(tools, "Trash", "trash", "clear", Left(250, 0, 150, 158), tones::Red));
  drawing.trashButton->Clicked.Add(&drawing, &LineCreator::ResetLine);
  drawing.clearLinesToggle = CheckBox(tools, "ClearLines", "clear_each_run", Right(280, 0, 560, Fingertip));
}

}  // namespace

void BuildRampDrawing(Shell& shell) {
  auto& drawing = shell.managers.Add<LineCreator>();
  drawing.canvas = shell.menu.Get<ui::Canvas>();
  AddStartHint(shell, drawing);
  AddDrawingArea(shell.liveOpsMenu, drawing);
  AddTools(shell.liveOpsMenu, drawing);
  shell.liveOpsMenu.BackButton().Clicked.Add(&shell.gameManager, &GameManager::ButtonExitLiveOps);
}

}  // namespace content
