/*
 * Keeps the pressed and interactable flags and raises events after they change; pointer up,
 * disabling and a switch of interactability all end a press through Release, which does nothing
 * when none is under way.
 */
#include "engine/ui/control.h"

namespace engine::ui {

void Control::SetInteractable(bool value) {
  if (std::exchange(interactable, value) == value) return;
  Release();
  LookChanged.Raise();
}

void Control::OnPointerDown(Vec2) {
  if (!interactable) return;
  pressed = true;
  LookChanged.Raise();
  Pressed.Raise();
}

void Control::OnPointerUp(Vec2) { Release(); }

void Control::Release() {
  if (!std::exchange(pressed, false)) return;
  LookChanged.Raise();
  Released.Raise();
}

}  // namespace engine::ui
