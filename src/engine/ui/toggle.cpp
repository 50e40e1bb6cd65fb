/*
 * Flips a stored state on clicks, and swaps the two looks before listeners hear of a real change.
 */
#include "engine/ui/toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool value) {
  if (std::exchange(on, value) == value) return;
  ShowLook();
  ValueChanged.Raise(on);
}

void Toggle::OnPointerClick(Vec2) {
  if (Interactable()) SetIsOn(!on);
}

void Toggle::ShowLook() {
  if (onLook) onLook->SetActive(on);
  if (offLook) offLook->SetActive(!on);
}

}  // namespace engine::ui
