#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine::ui {

/// A rim around the letters of the text on the same object.
class Outline final : public Component {
 public:
  Color color = colors::Black;
  float width = 4;  ///< Canvas units.
  /// The rim is drawn a second time this far down, which makes the letters stand out like blocks.
  float depth = 0;
};

}  // namespace engine::ui
