/*
 * Turns the finger's drag into a chain of line segments and passes their angles on to the 3D ramp.
 * While the pointer is down, OnFrame moves the hand pointer, stretches the current segment towards
 * it and calls NextPart once the segment is over its full length. Segments are used in list order,
 * so partIndex is both the count of those begun and the index of the next; currentPart may be null
 * between drags. The line is saved at the gameplay start, and static fields carry it to the next
 * OnStart.
 */
#include "game/driving/ramp/line_creator.h"

#include <sstream>

#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/driving/ramp/drawed_ramp_controller.h"
#include "game/driving/ramp/line_part.h"
#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/feedback/vibration.h"
#include "game/flow/game_manager.h"
#include "game/flow/utility/canvas_extensions.h"
#include "game/progression/live_ops/live_ops_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* ClearLinesKey = "ClearLinesValue";
constexpr char RecordSeparator = '#';
constexpr float TickVolume = 0.7f, ClickVolume = 0.5f, SwitchOffPitch = 0.925f;

}  // namespace

void LineCreator::OnStart() {
  if (clearLinesToggle) {
    // Set before the handler is added, so that the stored value cannot reach SetClearLines as if
    // the player had switched it.
    clearLinesToggle->SetIsOn(ClearLines());
    clearLinesToggle->ValueChanged.Add(this, &LineCreator::SetClearLines);
  }
  SetButtonsInteractable(false);
  // Read before MakeSegments, whose RemovePart calls put the segments back at this position.
  partDefaultPos = linePart->Area().AnchoredPosition();
  handPointerDefaultPos = handPointer->AnchoredPosition();
  MakeSegments();
  tutorialRamp->SetActive(LiveOpsManager::missionIndex() == 0 && LiveOpsManager::variantIndex() == 0);
  RevertLines();
  GameManager::Instance()->OnGameplayStart.Add(this, &LineCreator::GameplayStart);
}

void LineCreator::MakeSegments() {
  const SceneObject& first = linePart->Object();
  lineParts = {linePart};
  for (int i = 1; i < lineLength; ++i) {
    SceneObject& copy = first.Copy(first.Parent());
    copy.SetName("Part_" + std::to_string(i));
    // Keeps the copies right behind the first segment, in the order of the list.
    copy.SetSiblingIndex(first.SiblingIndex() + i);
    lineParts.push_back(copy.Get<LinePart>());
  }
  for (LinePart* part : lineParts) RemovePart(*part);
}

void LineCreator::PointerDown() {
  // A second press during a drag is ignored, so it cannot move the drag's starting point.
  if (std::exchange(pointerDown, true)) return;
  ResetPointerStartPos();
  SetButtonsInteractable(false);
}

void LineCreator::OnFrame() {
  if (!pointerDown) return;
  // A segment that this drag begins starts where the line ends, however far the finger gets in its first frame.
  if (!currentPart) NextPart();
  // NextPart disables the component when no segment is left, and the completed last one must not
  // be stretched further.
  if (!Enabled()) return;
  // The pointer moves by the finger's travel, not to the finger itself, so a drag can begin away
  // from the line.
  handPointer->SetAnchoredPosition(handPointerStartPos + CurrentDeltaMousePos());
  currentDist = GetDistanceFromPointer();
  currentPart->SetPos(currentPartPos0, Clamp(currentDist, minPartHeight, maxPartHeight),
                      LookAtPointerRotation(*currentPart));
  // The distance is tested unclamped. With the default limits, 70 draws a height of 55, then the
  // pointer is pulled back to the segment's end and the next one starts there, so the chain has no
  // gap.
  if (currentDist > maxPartHeight) {
    ResetPointerStartPos(*currentPart);
    NextPart();
  }
}

// With the default limits an open segment is taken back if it got no farther than 27.5 units.
// GameplayStart calls this too, which ends a drag that is still going on.
void LineCreator::PointerUp() {
  if (!std::exchange(pointerDown, false)) return;
  if (partIndex >= 2) SetButtonsInteractable(true);
  // Only an unfinished stub is dropped: a press too short to begin one must not cost a completed segment.
  if (currentPart && !currentPart->completed && currentDist <= maxPartHeight / 2) Undo(false);
}

void LineCreator::NextPart() {
  // Uses the index before it is raised: with the defaults the first segment ticks at 0.5, the
  // second at 0.51.
  SfxManager::Instance()->PlaySound(ClipType::resultPageTick, TickVolume, pitchStart + pitchDelta * partIndex);
  Vibration::PlayMediumVibe();

  // The list is used up, so the last segment is completed and drawing stops until Undo or
  // ResetLine enables the component again.
  if (partIndex >= std::ssize(lineParts)) {
    currentPart = lineParts.back();
    currentPart->completed = true;
    SetEnabled(false);
  } else {
    currentPartPos0 = GetHandPointerAnchoredPosition();
    // A segment is completed only when the next one begins. After an undo there is no current
    // segment, and the one before is already complete.
    if (LinePart* prevPart = std::exchange(currentPart, lineParts[partIndex++])) {
      prevPart->completed = true;
      currentPart->SetPos(currentPartPos0, minPartHeight, LookAtPointerRotation(*prevPart));
    }
  }
  currentPart->Object().SetActive(true);
  InitRamp();
}

void LineCreator::Undo(bool sound) {
  if (!CanMakeUndo()) return;
  RemovePart(*lineParts[--partIndex]);
  // No earlier segment is left to put the pointer on, so the whole line is reset, which sounds
  // whatever the argument says.
  if (partIndex == 0) return ResetLine();
  if (sound) SfxManager::Instance()->PlaySound(ClipType::buttonDown, ClickVolume);
  ResetPointerStartPos(*lineParts[partIndex - 1]);
  // Makes the next drag begin a new segment at the end of the line instead of stretching the
  // removed one.
  currentPart = nullptr;
  InitRamp();
  SetEnabled(true);
}

void LineCreator::ResetLine() {
  SfxManager::Instance()->PlaySound(ClipType::buttonDown, ClickVolume);
  SetButtonsInteractable(false);
  for (LinePart* part : lineParts) RemovePart(*part);
  currentPart = nullptr;
  partIndex = 0;
  handPointer->SetAnchoredPosition(handPointerDefaultPos);
  SetEnabled(true);
  InitRamp();
  HideTapAnim();
}

void LineCreator::RemovePart(LinePart& part) {
  part.completed = false;
  part.Object().SetActive(false);
  part.Area().SetAnchoredPosition(partDefaultPos);
}

void LineCreator::InitRamp() {
  std::vector<float> angles;
  for (const LinePart* part : lineParts) {
    // Open segments still take a place in the list, so each angle keeps the index of its ramp
    // piece.
    angles.push_back(part->completed ? part->Trans().EulerAngles().z : DrawedRampController::NoSegment);
  }
  if (!lineParts.empty() && lineParts.front()->completed) ShowTapAnim();
  if (DrawedRampController* ramp = RampController()) ramp->InitRamp(angles);
}

DrawedRampController* LineCreator::RampController() { return DrawedRampController::Instance(); }

void LineCreator::ShowTapAnim(bool force) {
  if ((partIndex > 0 || force) && tapGuiAnim && !tapGuiAnim->show) tapGuiAnim->Show();
}

void LineCreator::HideTapAnim() {
  if (tapGuiAnim && tapGuiAnim->show) tapGuiAnim->Hide();
}

void LineCreator::StartGameplay() {
  if (tapGuiAnim->show) GameManager::Instance()->StartGameplay();
}

void LineCreator::GameplayStart() {
  PointerUp();
  // Comes after PointerUp, which may still take a segment off the line.
  SaveLines();
  HideTapAnim();
}

bool LineCreator::ClearLines() { return Settings::GetInt(ClearLinesKey) == 1; }

void LineCreator::SetClearLines(bool state) {
  Settings::SetBool(ClearLinesKey, state);
  if (state) SavedLastLines.clear();
  SfxManager::Instance()->PlaySound(ClipType::buttonDown, 1, state ? 1 : SwitchOffPitch);
}

void LineCreator::SaveLines() {
  if (ClearLines()) return;
  SavedLastLines.clear();
  for (const LinePart* part : lineParts) {
    // Segments are completed from the front and removed from the back, so the first open one ends
    // the line.
    if (!part->completed) break;
    if (!SavedLastLines.empty()) SavedLastLines += RecordSeparator;
    SavedLastLines += part->GetStringValue();
  }
  RevertLastLinesAndCreateIt = true;
}

bool LineCreator::RevertLines() {
  // The flag is lowered even if no line was saved. Past this test there is at least one record, so
  // partIndex - 1 is a valid index below.
  if (!std::exchange(RevertLastLinesAndCreateIt, false) || SavedLastLines.empty()) return false;
  std::istringstream records(SavedLastLines);
  partIndex = 0;
  for (LinePart* part : lineParts) {
    RemovePart(*part);
    if (std::string record; std::getline(records, record, RecordSeparator)) {
      part->SetStringValue(record);
      part->completed = true;
      ++partIndex;
    }
  }
  SetButtonsInteractable(true);
  ResetPointerStartPos(*lineParts[partIndex - 1]);
  const bool full = partIndex == std::ssize(lineParts);
  // A full line keeps its last segment as the current one and stays disabled, the same state that
  // NextPart leaves.
  currentPart = full ? lineParts.back() : nullptr;
  currentDist = 0;
  InitRamp();
  SetEnabled(!full);
  return true;
}

void LineCreator::ResetPointerStartPos() {
  // Both starting points are taken together, so the travel begins at zero and the pointer does not
  // jump.
  handPointerStartPos = handPointer->AnchoredPosition();
  mouseStartPos = FingerOnCanvas();
}

void LineCreator::ResetPointerStartPos(const LinePart& part) {
  handPointer->Trans().SetPosition(part.GetEndWorldPos());
  ResetPointerStartPos();
  // Read after the pointer has moved, so that the next segment starts at this one's end.
  currentPartPos0 = GetHandPointerAnchoredPosition();
}

void LineCreator::SetButtonsInteractable(bool interactable) {
  trashButton->SetInteractable(interactable);
  undoButton->SetInteractable(interactable);
}

Vec2 LineCreator::FingerOnCanvas() const { return CanvasExtensions::ScreenToCanvas(*canvas, Input::PointerPosition()); }

Vec2 LineCreator::GetHandPointerAnchoredPosition() const {
  return handPointer->AnchoredPosition() + handPointerDeltaPos;
}

Vec2 LineCreator::GetHandPointerWorldPosition() const { return handPointer->Trans().Position(); }

Quat LineCreator::LookAtPointerRotation(const LinePart& from) const {
  // Runs from the pointer back to the segment. With the pointer straight to the right it is (-1,
  // 0), atan2 gives 180 degrees and the result is 270, which is level for the ramp.
  const Vec2 back = Vec2(from.Trans().Position()) - GetHandPointerWorldPosition();
  return Euler(0, 0, std::atan2(back.y, back.x) * RadToDeg + 90);
}

}  // namespace game
