#include "engine/ui/graphic.h"

namespace engine::ui {

AnchoredRect& Graphic::Area() const {
  if (!area) area = AnchoredRect::Of(Object());
  return *area;
}

}  // namespace engine::ui
