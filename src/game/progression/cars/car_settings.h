#pragma once

#include <string>

#include "game/progression/fwd.h"

namespace game {

/// One car of the roster. Known as NewCarCounterManager::CarSettings.
struct CarSettings {
  std::string name;  ///< Its template is "Cars/" and this.
  const engine::Sprite* sprite = nullptr;
  float speedMultiplier = 1;       ///< The speed stat, and the factor on the boost in flight.
  float weight = 1000;             ///< The weight stat, and the mass in kilograms.
  float weightCustomForGame = -1;  ///< Above 1 it is the mass instead.
  bool itsWideVehicle = false;
  bool unlockedFromStart = false;  ///< Such a car takes no part in the timed unlocks.
};

}  // namespace game
