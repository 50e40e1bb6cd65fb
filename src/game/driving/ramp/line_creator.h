#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {
class AnchoredRect;
class Button;
class Canvas;
class Toggle;
}  // namespace engine::ui

namespace game {

class DrawedRampController;
class GuiRectAnim;
class LinePart;

/// The ramp that the player draws: a chain of segments that grows behind a hand pointer, which the finger moves.
/// It also owns the hint whose tap starts every run.
class LineCreator : public engine::Component {
 public:
  /// The next drawing to start restores `SavedLastLines`, once.
  static inline bool RevertLastLinesAndCreateIt = false;
  /// The segments' records, joined by '#'. It outlives a reload, not the process.
  static inline std::string SavedLastLines;

  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::ui::AnchoredRect> handPointer;
  /// Segment 0. It must come from a template, since the others are its copies.
  engine::Ref<LinePart> linePart;
  int lineLength = 30;
  float minPartHeight = 20, maxPartHeight = 55;  ///< Canvas units.
  /// From the pointer's anchored position to the same point in the segments' anchored positions.
  engine::Vec2 handPointerDeltaPos{0, 500};
  engine::Ref<engine::ui::Button> trashButton, undoButton;
  engine::Ref<engine::ui::Toggle> clearLinesToggle;  ///< Optional.
  engine::Ref<engine::SceneObject> tutorialRamp;
  engine::Ref<GuiRectAnim> tapGuiAnim;
  float pitchStart = 0.5f, pitchDelta = 0.01f;  ///< Of the tick that each segment makes.

  // The drawing area and the buttons.
  void PointerDown();
  void PointerUp();
  void Undo(bool sound = true);
  void ResetLine();
  void SetClearLines(bool state);
  /// Works only while the hint is shown.
  void StartGameplay();

  /// The stored switch: the line is not kept for the next attempt.
  static bool ClearLines();
  bool CanMakeUndo() const { return partIndex > 0; }
  void ShowTapAnim(bool force = false);
  void HideTapAnim();

  /// Hands the angles of the completed segments to the level's ramp, if it has one.
  void InitRamp();
  static DrawedRampController* RampController();
  void SaveLines();
  bool RevertLines();

  /// Measures the finger's further movement from where it and the pointer are now.
  void ResetPointerStartPos();

 private:
  void OnStart() override;
  void OnFrame() override;

  void MakeSegments();
  void GameplayStart();
  void NextPart();
  void RemovePart(LinePart& part);
  void ResetPointerStartPos(const LinePart& part);
  void SetButtonsInteractable(bool interactable);

  engine::Vec2 FingerOnCanvas() const;
  engine::Vec2 CurrentDeltaMousePos() const { return FingerOnCanvas() - mouseStartPos; }
  float GetDistanceFromPointer() const { return engine::Distance(currentPartPos0, GetHandPointerAnchoredPosition()); }
  /// Where the line grows.
  engine::Vec2 GetHandPointerAnchoredPosition() const;
  engine::Vec2 GetHandPointerWorldPosition() const;
  engine::Quat LookAtPointerRotation(const LinePart& from) const;

  std::vector<engine::Ref<LinePart>> lineParts;
  engine::Ref<LinePart> currentPart;
  int partIndex = 0;  ///< Segments begun, the one being drawn included.
  bool pointerDown = false;
  engine::Vec2 handPointerDefaultPos, partDefaultPos;
  engine::Vec2 handPointerStartPos, mouseStartPos;
  engine::Vec2 currentPartPos0;
  float currentDist = 0;
};

}  // namespace game
