#pragma once

#include "engine/ui/anchored_rect.h"

namespace engine::ui {

/// Cuts the graphics on and under its object to the object's rectangle, for the eye and for the pointer.
class ClipArea final : public Component {
 public:
  Rect ScreenBounds() const { return AnchoredRect::Of(Object()).ScreenBounds(); }
};

}  // namespace engine::ui
