/*
 * Turns a list of objects on or off and raises one of two events whenever its chosen debug value
 * is announced. Creation only subscribes and does not read the current value, so the objects keep
 * their state until the next announcement.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/flow/debug/debug_controller.h"
#include "game/flow/utility/objects.h"

namespace Benchmate::Debug {

/// Makes objects and listeners follow the announcements of one debug value.
class DebugValueChecker : public engine::Component {
 public:
  game::DebugValueType debugValue = game::DebugValueType::HUD_ENABLED;
  game::ObjectList objects;
  engine::Event<> EnableEvent, DisableEvent;

  void DebugValueChanged(game::DebugValueType valueType, bool value) {
    if (valueType != debugValue) return;
    game::SetActive(objects, value);
    (value ? EnableEvent : DisableEvent).Raise();
  }

 private:
  void OnCreate() override {
    game::DebugController::DebugValueChangedEvent.Add(this, &DebugValueChecker::DebugValueChanged);
  }
};

}  // namespace Benchmate::Debug
