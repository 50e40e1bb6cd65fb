#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// A control that each click switches on or off.
class Toggle : public Control {
 public:
  /// Active exactly while it is on, and while it is off. Both are optional.
  Ref<SceneObject> onLook, offLook;
  Event<bool> ValueChanged;

  bool IsOn() const { return on; }
  /// Raises `ValueChanged` when it is a change.
  void SetIsOn(bool value);

  void OnPointerClick(Vec2) override;

 private:
  void OnCreate() override { ShowLook(); }
  void ShowLook();

  bool on = false;
};

}  // namespace engine::ui
