#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

/// Fades the graphics on and under its object together. At 0 they cost nothing and let the pointer through.
class TransparencyGroup final : public Component {
 public:
  float alpha = 1;
  /// Without it the pointer goes through them even while they can be seen.
  bool takesPointer = true;
};

}  // namespace engine::ui
