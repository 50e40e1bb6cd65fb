#pragma once

#include <string>
#include <vector>

namespace playtest {

/// What a script may know of the running game.
struct GameState {
  /// Everything but the controls and texts, which cost more to find.
  static GameState Read();

  std::string board = "none";  ///< The current board's member name.
  int level = 0;               ///< From 1.
  bool liveOps = false;
  int coins = 0;
  int distance = 0;  ///< Metres.
  float speed = 0;   ///< m/s.
  bool launched = false;
  float timeScale = 1;
  int exceptions = 0;
};

/// The names that a tap would accept now.
std::vector<std::string> TappableControls();
std::vector<std::string> VisibleTexts();

/// All of the above as one line of JSON.
std::string StateAsJson();

}  // namespace playtest
