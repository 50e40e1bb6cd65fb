#pragma once

namespace game {

/// The stored upgrade levels, which both upgrade boards share. A stored value out of range reads as the nearest valid.
class UpgradeLevels {
 public:
  /// Levels run from 0 to this; the buttons show them from 1.
  static constexpr int MaxUpgradesLevels = 199;

  /// All engine upgrades on all levels. It alone has no cap.
  static int Engine();
  static void SetEngine(int level);
  /// The engine upgrades bought for the 2D car while the current level was current.
  static int EngineOnCurrentLevel();
  static void SetEngineOnCurrentLevel(int level);
  static int Tires();
  static void SetTires(int level);
  static int OfflineEarning();
  static void SetOfflineEarning(int level);
};

}  // namespace game
