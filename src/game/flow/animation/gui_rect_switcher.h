#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "game/flow/board.h"

namespace engine::ui {
class Button;
}

namespace game {

class GuiImageAnim;
class GuiRectAnim;

/// A row or column that folds into one point, one spacing before its first element. Each element is a GuiRectAnim with
/// the direction `custom`, under a parent of its own that holds its place.
class GuiRectSwitcher : public engine::Component {
 public:
  /// The slide speed of the n-th element.
  engine::Curve guiSpeedCurve = engine::Curve::EaseInOut(0, 0.7f, 10, 0.2f);
  bool defaultValue = false;   ///< Unfolded at the start.
  bool hideWithBoard = false;  ///< Folds whenever a board is shown.
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::SceneObject> content;  ///< Where the elements are; by default its own object.
  engine::Ref<GuiImageAnim> backgroundImageAnim;

  void ButtonClick();
  void SwitchToggle();
  void OnBoardShow(Board board);
  bool IsUnfolded() const { return toggleValue; }

 private:
  void OnCreate() override;
  void OnStart() override;

  void MeasureSpacing();

  std::vector<engine::Ref<GuiRectAnim>> guiRectAnims;
  engine::Vec2 posShift;
  bool toggleValue = false;
};

}  // namespace game
