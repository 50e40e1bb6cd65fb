#pragma once

#include <array>

#include "engine/scene/event.h"

namespace game {

enum class DebugValueType {
  MARKETING_BUILD,   ///< Everything unlocked, plenty of coins, no ads.
  HUD_ENABLED,       ///< Off hides the run's interface, for captures.
  TELEPORT_ENABLED,  ///< Shows the teleport.
  LENGTH
};

/// The developer's switches. They last for the process and are never stored.
class DebugController {
 public:
  static bool GetDebugValue(DebugValueType valueType);
  static void SetDebugValue(DebugValueType valueType, bool value);
  static void ChangeDebugState(bool state);
  /// Turns the debug state off and announces it and every value, changed or not.
  static void Init();

  /// Shortens the game's long timers.
  static inline bool IsDebugEnabled = false;
  static inline engine::Event<DebugValueType, bool> DebugValueChangedEvent;
  static inline engine::Event<bool> DebugStateChangedEvent;

  static constexpr int ValueCount = static_cast<int>(DebugValueType::LENGTH);

 private:
  static inline std::array<bool, ValueCount> debugValues{false, true, false};
};

}  // namespace game
