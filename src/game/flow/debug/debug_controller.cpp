/*
 * Holds the debug values and announces their changes through two static events. Setters raise an
 * event only on a real change, while Init raises them all, so listeners must subscribe before it
 * to get the starting values.
 */
#include "game/flow/debug/debug_controller.h"

namespace game {

bool DebugController::GetDebugValue(DebugValueType valueType) {
  return valueType != DebugValueType::LENGTH && debugValues[static_cast<int>(valueType)];
}

void DebugController::SetDebugValue(DebugValueType valueType, bool value) {
  // LENGTH is a count with no slot in the array.
  if (valueType == DebugValueType::LENGTH || value == GetDebugValue(valueType)) return;
  debugValues[static_cast<int>(valueType)] = value;
  DebugValueChangedEvent.Raise(valueType, value);
}

void DebugController::ChangeDebugState(bool state) {
  if (std::exchange(IsDebugEnabled, state) != state) DebugStateChangedEvent.Raise(state);
}

void DebugController::Init() {
  IsDebugEnabled = false;
  DebugStateChangedEvent.Raise(false);
  for (int i = 0; i < ValueCount; ++i) DebugValueChangedEvent.Raise(static_cast<DebugValueType>(i), debugValues[i]);
}

}  // namespace game
