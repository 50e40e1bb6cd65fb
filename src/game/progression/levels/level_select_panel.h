#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/flow/board.h"
#include "game/progression/button_list.h"

namespace UI::LevelSelect {

class LevelSelectButton;

/// The level board: a button for each level and a coming-soon card. It is built when the level controller starts.
class LevelSelectPanel : public engine::Component {
 public:
  void RefreshButtons();
  void ClickBackButton();

  /// The level that the board scrolls to when it is next shown; -1 for none.
  static inline int ShowSliderOnID = -1;

  /// Built by a template; it becomes the first button, and the others are its copies.
  engine::Ref<LevelSelectButton> originButton;
  engine::Curve guiSpeedCurve = game::button_list::DefaultSpeedCurve();

 private:
  void OnCreate() override;

  void LevelSelectControllerInitialized();
  void BoardShow(game::Board board);

  std::vector<engine::Ref<LevelSelectButton>> levelButtons;
  engine::Ref<engine::ui::ScrollView> scrollRect;
};

}  // namespace UI::LevelSelect
