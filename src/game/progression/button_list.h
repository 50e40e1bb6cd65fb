#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/scene_object.h"
#include "game/progression/fwd.h"

namespace game::button_list {

// What the level board and the car board have in common: a scrolling list made of copies of one button.

/// The first buttons slide in fastest.
inline engine::Curve DefaultSpeedCurve() { return engine::Curve::EaseInOut(0, 0.7f, 10, 0.2f); }

/// The origin and that many less one copies beside it, switched off.
template <class Button>
std::vector<engine::Ref<Button>> Multiply(Button& origin, int count) {
  std::vector<engine::Ref<Button>> buttons{origin};
  while (std::ssize(buttons) < count) {
    engine::SceneObject& copy = origin.Object().Copy(origin.Object().Parent());
    copy.SetActive(false);
    buttons.push_back(copy.Get<Button>());
  }
  return buttons;
}

/// Switches a button on, and gives the slide animator on its first child the speed for its place in the list.
void Activate(engine::SceneObject& button, int place, const engine::Curve& speedCurve);

/// Has the board above the panel slide the new buttons in and out with its controls.
void JoinBoard(const engine::SceneObject& panel);

/// Does nothing without a view.
void ScrollTo(engine::ui::ScrollView* view, int place, int count);

}  // namespace game::button_list
