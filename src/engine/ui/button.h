#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// A control that is clicked by a press and a release on it.
class Button : public Control {
 public:
  Event<> Clicked;
  /// The graphic through which it is hit, for code that wants to switch that off.
  Ref<Graphic> targetGraphic;

  void OnPointerClick(Vec2) override {
    if (Interactable()) Clicked.Raise();
  }
};

}  // namespace engine::ui
