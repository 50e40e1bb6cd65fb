/*
 * Sends light, medium and heavy impacts through one gate that checks the vibration switch and the
 * time of the last impact.
 */
#include "game/flow/feedback/vibration.h"

#include "engine/platform/haptics.h"
#include "engine/platform/platform.h"
#include "game/flow/feedback/vibration_controller.h"

namespace game {

using namespace engine;

namespace {

float allowNextSlightVibeTime = 0;

void Play(Haptics::Impact impact, bool force) {
  if (!VibrationController::vibrationEnabled || (!force && Time::Now() < allowNextSlightVibeTime)) return;
  // Forced impacts move the limit too: one at 10 s holds back unforced ones until 10.15 s,
  // whatever their strength.
  allowNextSlightVibeTime = Time::Now() + Vibration::maxVibrationInterval;
  if (Haptics* haptics = Platform::Find<Haptics>()) haptics->Play(impact);
}

}  // namespace

void Vibration::PlayLightVibe(bool force) { Play(Haptics::Impact::Light, force); }
void Vibration::PlayMediumVibe(bool force) { Play(Haptics::Impact::Medium, force); }
void Vibration::PlayHeavyVibe() { Play(Haptics::Impact::Heavy, false); }
bool Vibration::HaveHapticVibration() { return Platform::Find<Haptics>() != nullptr; }

}  // namespace game
