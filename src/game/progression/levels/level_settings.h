#pragma once

#include <string>

#include "engine/math/color.h"
#include "game/progression/fwd.h"

namespace game {

/// One level of the list. Known as LevelSelectController::LevelSettings.
struct LevelSettings {
  const std::string& GetSceneName() const { return sceneName; }

  std::string sceneName;
  /// Everything stored about the level is keyed by this, never by its place in the list.
  int prefsID = 0;
  const engine::Sprite* sprite = nullptr;
  float gravity = -9.81f;  ///< Of the 2D physics.
  engine::Color ambientColor{0.6588235f, 0.6588235f, 0.6588235f, 1};
  int predefinedUpgradeLevel = 0;
  int predefinedEngineLevel = 0;  ///< Added to the player's own engine level.
  int predefinedBoostLevel = 0;
};

}  // namespace game
