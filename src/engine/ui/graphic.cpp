/*
 * Looks up the object's rectangle on first use and keeps it; by default, no area counts as opaque.
 */
#include "engine/ui/graphic.h"

namespace engine::ui {

AnchoredRect& Graphic::Area() const {
  if (!area) area = AnchoredRect::Of(Object());
  return *area;
}

std::optional<Rect> Graphic::OpaqueArea(const Mat4&, float) const { return std::nullopt; }

}  // namespace engine::ui
