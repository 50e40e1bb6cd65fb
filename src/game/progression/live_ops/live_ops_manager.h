#pragma once

#include <vector>

#include "game/flow/scene_singleton.h"
#include "game/progression/fwd.h"

namespace game {

/// The live-ops missions: which one is played, and what winning it does. A variant is a set of missions.
class LiveOpsManager : public Utils::SceneSingleton<LiveOpsManager> {
 public:
  struct LiveOpsParameters {
    int engineUpgrade = 0;  ///< The 3D car's levels in this mission.
    int boostUpgrade = 0;
    int rewardValue = 0;  ///< Coins before the bonus.
  };

  static constexpr int missionsCount = 3;

  /// The stored mission of the variant; a value out of range counts as 0.
  static int missionIndex();
  static void SetMissionIndex(int index);
  /// The number of variants completed.
  static int variantIndex();
  static void SetVariantIndex(int index);

  /// Selects the stored mission and shows it on the labels.
  void InitMissions(bool startFrom0);
  /// Wins the mission, once; after a variant's last one the cool-down starts.
  void LiveOpsSuccess();
  bool IsLiveOpsFail() const;

  void EnableLiveOps();
  void DisableLiveOps();

  /// The mission being played; these keep their values after the win.
  LiveOpsParameters currentParameters;
  int currentMissionIndex = 0;
  bool win = false;
  bool allMissionsDone = false;
  engine::Event<> LevelWin;

  /// At least `missionsCount`.
  std::vector<LiveOpsParameters> missionsParameters;
  engine::Ref<engine::ui::Text> boostTxt, missionTxt;
};

}  // namespace game
