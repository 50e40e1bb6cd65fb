#pragma once

#include <string_view>
#include <vector>

#include "game/progression/levels/level_settings.h"

namespace content {

/// The levels that resources/levels holds: each NN_name.json is level NN and the scene "LevelNN" (without leading
/// zeros), and live_ops.json is the live-ops level. A broken file keeps its place in the list and fails to load.
class LevelCatalog {
 public:
  /// In playing order.
  static std::vector<game::LevelSettings> Levels();
  static game::LevelSettings LiveOps();
  /// The translation key of a level's name: "place_" and the name in its file's.
  static std::string NameKey(int levelIndex);
  /// Whether that scene is a level for the 2D car.
  static bool Is2D(std::string_view sceneName);
  /// For each level in playing order, whether the 3D car drives it with its headlights on.
  static std::vector<bool> Headlights();

  static void RegisterScenes();
};

}  // namespace content
