#pragma once

namespace game {

/// Short haptic impacts, behind the player's switch and one shared limit that only a forced impact passes.
class Vibration {
 public:
  /// Game seconds between two impacts.
  static constexpr float maxVibrationInterval = 0.15f;

  static void PlayLightVibe(bool force = false);
  static void PlayMediumVibe(bool force = false);
  static void PlayHeavyVibe();
  static bool HaveHapticVibration();
};

}  // namespace game
