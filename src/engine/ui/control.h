#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

/// Something that the player presses, known by its object's name. It needs a hit target on or under its object.
/// By itself it is a touch area that reports where presses begin and end.
class Control : public Component, public PointerHandler {
 public:
  /// A control that is not interactable still stops the pointer, but does not react.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  bool IsPressed() const { return pressed; }

  Event<> Pressed;
  Event<> Released;
  /// Raised after `IsPressed` or `Interactable` changed.
  Event<> LookChanged;

  void OnPointerDown(Vec2 position) override;
  void OnPointerUp(Vec2 position) override;

 protected:
  void OnDisable() override { Release(); }

 private:
  void Release();

  bool interactable = true;
  bool pressed = false;
};

}  // namespace engine::ui
