/*
 * Keeps the stored vibration switch, the static flag that Vibration reads and the two button looks
 * in step. Apply sets the flag and looks without storing anything, so ChangeVibrationEnabled
 * stores the new value after it.
 */
#include "game/flow/feedback/vibration_controller.h"

#include "engine/platform/settings.h"
#include "game/flow/feedback/sfx_manager.h"

namespace game {
namespace {

constexpr const char* SwitchKey = "vibrationEnabled";

}  // namespace

// Vibration counts as on until a choice is stored.
bool VibrationController::VibrationEnabled() { return engine::Settings::GetInt(SwitchKey, 1) == 1; }

void VibrationController::SetVibrationEnabled(bool enabled) {
  engine::Settings::SetBool(SwitchKey, enabled);
  engine::Settings::Save();
}

void VibrationController::ChangeVibrationEnabled() {
  SfxManager::Instance()->PlaySound(ClipType::buttonDown);
  Apply(!vibrationEnabled);
  SetVibrationEnabled(vibrationEnabled);
}

void VibrationController::Apply(bool enabled) {
  vibrationEnabled = enabled;
  SetActive(vibrationOnObjs, enabled);
  SetActive(vibrationOffObjs, !enabled);
}

}  // namespace game
