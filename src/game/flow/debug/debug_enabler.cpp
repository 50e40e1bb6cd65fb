/*
 * Connects the developer panel to DebugController. OnStart hides the panel, announces the values
 * and fills the toggles, then RefreshDebugUI reads the remote parameter, either at once or when
 * the plugins report ready.
 */
#include "game/flow/debug/debug_enabler.h"

#include "engine/ui/toggle.h"
#include "game/progression/wallet/coins_manager.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/bridge/remote_value_controller.h"

namespace game {

void DebugEnabler::OnStart() {
  debugPanel->SetActive(false);
  DebugController::Init();
  for (int i = 0; i < DebugController::ValueCount; ++i) {
    const auto valueType = static_cast<DebugValueType>(i);
    debugToggles[i]->SetIsOn(DebugController::GetDebugValue(valueType));
    // Added after SetIsOn, so filling in the starting value does not come back as a change. The
    // lambda keeps its own valueType.
    debugToggles[i]->ValueChanged.Add(this, [this, valueType](bool value) { SetDebugValue(valueType, value); });
  }
  if (QFPluginsBinding::IsReady) {
    RefreshDebugUI();
  } else {
    QFPluginsBinding::InitializationEvent.Add(this, &DebugEnabler::RefreshDebugUI);
  }
}

void DebugEnabler::RefreshDebugUI() {
  QFPluginsBinding::InitializationEvent.Remove(this);
  const bool debug = Utils::RemoteValueController::GetParameter(DebugParameterKey, false);
  debugPanel->SetActive(debug);
  DebugController::ChangeDebugState(debug);
}

void DebugEnabler::AddCoins(int amount) { CoinsManager::Instance()->AddCoins(amount, true, true); }

}  // namespace game
