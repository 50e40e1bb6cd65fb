#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/flow/board.h"
#include "game/progression/button_list.h"

namespace game {

class CarSelectButton;

/// The car board: one button for each car of the roster. It must be created before the roster's first frame.
class CarSelectPanel : public engine::Component {
 public:
  void RefreshButtons();

  /// The car that the board scrolls to when it is next shown, its first showing aside; -1 for none.
  static inline int ShowSliderOnID = -1;

  /// Built by a template; it becomes the first button, and the others are its copies.
  engine::Ref<CarSelectButton> originButton;
  engine::Curve guiSpeedCurve = button_list::DefaultSpeedCurve();

 private:
  void OnCreate() override;

  void CarManagerInitialized();
  void BoardShow(Board board);

  std::vector<engine::Ref<CarSelectButton>> carButtons;
  engine::Ref<engine::ui::ScrollView> scrollRect;
  bool itsFirstShowPanel = true;
};

}  // namespace game
