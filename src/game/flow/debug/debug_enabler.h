#pragma once

#include "engine/scene/component.h"
#include "game/flow/debug/debug_controller.h"

namespace engine::ui {
class Toggle;
}

namespace game {

/// The developer panel. A remote switch shows it and turns the debug state on.
class DebugEnabler : public engine::Component {
 public:
  static constexpr const char* DebugParameterKey = "_GAME_DEBUG";

  engine::Ref<engine::SceneObject> debugPanel;
  /// One for each DebugValueType, in its order.
  std::array<engine::Ref<engine::ui::Toggle>, DebugController::ValueCount> debugToggles;

  void RefreshDebugUI();
  void SetDebugValue(DebugValueType valueType, bool value) { DebugController::SetDebugValue(valueType, value); }
  void AddCoins(int amount = 10000);

 private:
  void OnStart() override;
};

}  // namespace game
