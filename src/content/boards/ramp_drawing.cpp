#include "content/boards/ramp_drawing.h"

#include "content/boards/progression/widgets.h"
#include "content/boards/shell.h"
#include "content/theme/theme.h"
#include "content/tuning/ramp_tuning.h"
#include "engine/ui/canvas.h"
#include "game/driving/ramp/line_creator.h"
#include "game/driving/ramp/line_part.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/progression/levels/level_select_controller.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr float LineWidth = 12;
/// The margins of the screen in which a press draws nothing.
constexpr float DrawingBottom = 550, DrawingTop = 200;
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
    if (board != Board::liveOps_playMenu) return;
    ui::AnchoredRect::Of(*drawing->tapGuiAnim->Object().Parent()).Place(places::LiveOpsStartHint());
    if (!drawing->CanMakeUndo()) drawing->HideTapAnim();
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

/// Centred that far from where the line begins.
Placement OnSheet(Vec2 offset, float width, float height) {
  return Centre(ramp::LineStart.x + offset.x, ramp::LineStart.y + offset.y, width, height);
}

void BuildSegment(SceneObject& segment) {
  ui::AnchoredRect::Of(segment).Place(OnSheet({}, LineWidth, 0).WithPivot({0.5f, 0}));
  RoundBox(segment, Fill(0, -LineWidth / 2, 0, -LineWidth / 2), Ink, LineWidth / 2);
  segment.Add<LinePart>().endPos = ui::AnchoredRect::Create("End", segment, Top(0, 0, 0, 0));
}

/// A hand that traces a path again and again.
class TracingHand : public Component {
 public:
  std::vector<Vec2> path;

 private:
  static constexpr float PointsPerSecond = 6, RestPoints = 3;

  void OnFrame() override {
    const float last = path.size() - 1;
    progress = Repeat(progress + PointsPerSecond * Time::RealDeltaTime(), last + 2 * RestPoints);
    const float along = Clamp(progress - RestPoints, 0.f, last);
    const int from = std::min<int>(along, last - 1);
    ui::AnchoredRect::Of(Object()).SetAnchoredPosition(ramp::LineStart +
                                                       Lerp(path[from], path[from + 1], along - from));
  }

  float progress = 0;
};

SceneObject& AddTutorial(SceneObject& sheet, LineCreator& drawing) {
  SceneObject& tutorial = Group(sheet, "TutorialRamp");
  std::vector<Vec2> path{{}};
  for (const float slope : ramp::TutorialSlopes) {
    const Vec2 step = ramp::SegmentLength * Vec2(std::cos(slope * DegToRad), std::sin(slope * DegToRad));
    SceneObject& dash = Pill(tutorial, OnSheet(path.back() + step / 2.f, 32, 20), Ink.WithAlpha(0.75f)).Object();
    Pill(dash, Fill(4), White);
    dash.Trans().SetLocalEulerAngles({0, 0, slope});
    path.push_back(path.back() + step);
  }
  SceneObject& hand = Icon(tutorial, "hand", OnSheet({}, 150, 172).WithPivot({0.4f, 0.96f})).Object();
  hand.Add<TracingHand>().path = std::move(path);
  widgets::ShowWhile(hand, [&drawing] { return !drawing.CanMakeUndo(); });
  return tutorial;
}

/// What to do next: draw, and then drive.
void AddPrompts(const BoardBuilder& board, LineCreator& drawing) {
  SceneObject& place = board.Part(Top(0, 540, 940, 110), From::up).Object();
  const auto ready = [&drawing] { return drawing.tapGuiAnim->show || GameManager::inGameplay; };
  widgets::ShowWhile(Caption(place, "draw_ramp", Fill(), 84).Object(), std::not_fn(ready));
  widgets::ShowWhile(Caption(place, "hit_the_target", Fill(), 84).Object(), ready);
}

void AddDrawingArea(const BoardBuilder& board, LineCreator& drawing) {
  SceneObject& sheet = board.Switched("Sheet");
  SceneObject& area = Group(sheet, "Drawing", Fill(0, DrawingBottom, 0, DrawingTop));
  area.Add<ui::HitArea>();
  auto& touch = area.Add<ui::Control>();
  touch.Pressed.Add(&drawing, &LineCreator::PointerDown);
  touch.Released.Add(&drawing, &LineCreator::PointerUp);

  drawing.tutorialRamp = AddTutorial(sheet, drawing);
  drawing.linePart = SceneObject::Instantiate(BuildSegment, &sheet).Get<LinePart>();
  drawing.lineLength = ramp::Pieces;
  drawing.maxPartHeight = ramp::SegmentLength;
  drawing.minPartHeight = LineWidth;
  drawing.handPointer = Icon(sheet, "pencil", OnSheet({}, 130, 130).WithPivot({0.12f, 0.14f})).Area();
  drawing.handPointerDeltaPos = {0, 0};
}

void AddTools(const BoardBuilder& board, LineCreator& drawing) {
  // The two buttons are wider than their icons, for the longer words that undo and clear take in some languages.
  constexpr float ToolWidth = 210, Gap = 15;
  SceneObject& tools = board.Control(Bottom(0, BannerStripHeight + 90, 1020, 158), From::down).Object();
  drawing.undoButton = GreysOut(MenuButton(tools, "Undo", "undo", "undo", Left(ToolWidth / 2, 0, ToolWidth, 158)));
  drawing.undoButton->Clicked.Add(&drawing, [&drawing] { drawing.Undo(); });
  drawing.trashButton = GreysOut(
      MenuButton(tools, "Trash", "trash", "clear", Left(ToolWidth * 1.5f + Gap, 0, ToolWidth, 158), tones::Red));
  drawing.trashButton->Clicked.Add(&drawing, &LineCreator::ResetLine);
  constexpr float ToggleWidth = 1020 - 2 * (ToolWidth + Gap);
  drawing.clearLinesToggle =
      CheckBox(tools, "ClearLines", "clear_each_run", Right(ToggleWidth / 2, 0, ToggleWidth, Fingertip));
}

}  // namespace

void BuildRampDrawing(Shell& shell) {
  auto& drawing = shell.managers.Add<LineCreator>();
  drawing.canvas = shell.menu.Get<ui::Canvas>();
  AddStartHint(shell, drawing);
  AddDrawingArea(shell.liveOpsMenu, drawing);
  AddPrompts(shell.liveOpsMenu, drawing);
  AddTools(shell.liveOpsMenu, drawing);
  shell.liveOpsMenu.BackButton().Clicked.Add(&shell.gameManager, &GameManager::ButtonExitLiveOps);
  // The ramp comes with the level, which may arrive after a kept line has been drawn again.
  LevelSelectController::LevelLoadedEvent.Add(&drawing, [&drawing](const auto&...) { drawing.InitRamp(); });
}

}  // namespace content
