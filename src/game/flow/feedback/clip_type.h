/*
 * Numbers the game's sounds and pairs each number with a name. The enum value is the index both
 * into ClipNames and into the audio sources of SfxManager, so the enum and the name list must be
 * changed together.
 */
#pragma once

#include <array>
#include <string_view>

namespace game {

/// The game's sounds.
enum class ClipType {
  // Starts at 0 and the rest count up by one. A clip inserted in the middle shifts all those after
  // it, and its name must go to the same place in ClipNames, or later clips get their neighbour's
  // name.
  flag,
  boostStart,
  // One of the six loops in GameManager's RunLoops, which are stopped when a run ends. A new loop
  // that belongs to a run has to be added there too.
  boostLoop,
  // The click of GameManager's buttons and of the vibration switch.
  buttonDown,
  crashCoins,
  resultPageTick,
  resultPageShow,
  pointsShow,
  pointsHide,
  skidmarksLoop,
  engineStart,
  engineLoop,
  upgrade,
  buttonSlide,
  hit1,
  hit2,
  hit3,
  hitHorn,
  flyLoop,
  resultPageTick2,
  buttonInactive,
  waterSplash,
  engineElectricLoop,
  szlabanCrack,
  enginePlaneLoop,
  pickupCoin,
  rain,
  thunderShort,
  thunderLong,
  engineLoopMedium,
  // Must stay last, because ClipCount is worked out from it.
  pickupCoinShort,
};

// The last value is 30, which gives 31 clips. A name too many in ClipNames does not compile, but
// one too few does, and leaves an empty name at the end.
inline constexpr int ClipCount = static_cast<int>(ClipType::pickupCoinShort) + 1;

/// In the order of ClipType. A clip's file is "sounds/<name>.wav".
inline constexpr std::array<std::string_view, ClipCount> ClipNames{"flag",
                                                                   "boostStart",
                                                                   "boostLoop",
                                                                   "buttonDown",
                                                                   "crashCoins",
                                                                   "resultPageTick",
                                                                   "resultPageShow",
                                                                   "pointsShow",
                                                                   "pointsHide",
                                                                   "skidmarksLoop",
                                                                   "engineStart",
                                                                   "engineLoop",
                                                                   "upgrade",
                                                                   "buttonSlide",
                                                                   "hit1",
                                                                   "hit2",
                                                                   "hit3",
                                                                   "hitHorn",
                                                                   "flyLoop",
                                                                   "resultPageTick2",
                                                                   "buttonInactive",
                                                                   "waterSplash",
                                                                   "engineElectricLoop",
                                                                   "szlabanCrack",
                                                                   "enginePlaneLoop",
                                                                   "pickupCoin",
                                                                   "rain",
                                                                   "thunderShort",
                                                                   "thunderLong",
                                                                   "engineLoopMedium",
                                                                   "pickupCoinShort"};

}  // namespace game
