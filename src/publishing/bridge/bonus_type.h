#pragma once

namespace game {

/// What a rewarded video pays; also the index of its placement. Known to callers as QFPluginsBinding::BonusType.
enum class BonusType {
  none = -1,
  result_page_multiplier,
  upgrade_engine,
  upgrade_boost,
  upgrade_bonus,
  offline_earnings_multiplier,
  try_car,
  live_ops_result_multiplier,
  live_ops_unlocked,
  try_level,
};

inline constexpr int BonusTypeCount = 9;

/// Which of the two upgrade boards asked for a video, and so gets its reward.
enum class UpgradeBoard { Car2D, Car3D };

/// The member's name, as analytics report it.
constexpr const char* NameOf(BonusType bonus) {
  constexpr const char* names[BonusTypeCount + 1] = {"none",
                                                     "result_page_multiplier",
                                                     "upgrade_engine",
                                                     "upgrade_boost",
                                                     "upgrade_bonus",
                                                     "offline_earnings_multiplier",
                                                     "try_car",
                                                     "live_ops_result_multiplier",
                                                     "live_ops_unlocked",
                                                     "try_level"};
  return names[static_cast<int>(bonus) + 1];
}

}  // namespace game
