#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vectors.h"

namespace engine::ui {
class Control;
class ScrollView;
}  // namespace engine::ui

namespace playtest {

/// A pixel at which a press would reach the control now.
std::optional<engine::Vec2> PressablePixel(const engine::ui::Control& control);

/// The list that would have to be scrolled to bring the control into view, if a finger can get at that list.
engine::ui::ScrollView* ListHiding(const engine::ui::Control& control);

/// The interactable controls that can be pressed now or after scrolling, oldest first.
std::vector<engine::ui::Control*> ReachableControls();

/// Why no control of that name is among them.
std::string WhyUnreachable(const std::string& name);

}  // namespace playtest
