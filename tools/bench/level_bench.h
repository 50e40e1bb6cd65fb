#pragma once

#include "bench/samples.h"
#include "game/flow/board.h"
#include "playtest/driver.h"
#include "support/save.h"

namespace bench {

/// The save of a player on that level, with a few upgrades, in normal quality unless asked for high.
test::Stored SaveOnLevel(int level, bool highQuality = false);

/// The cost of drawing frames of one board.
struct DrawingFigures {
  Samples drawing, drawCalls;
  Samples floor;  ///< One blended, textured quad over the whole screen, drawn between the game's frames.
};

/// Times in milliseconds, from the play menu before a run to the results after it.
struct LevelFigures {
  bool is3D = false;
  Samples logic;
  DrawingFigures run, menu, results;
  Samples reload;  ///< From the restart to the first drawn frame with the level in it.
};

/// Plays the game in this process and measures it.
class LevelBench {
 public:
  explicit LevelBench(bool highQuality = false);

  LevelFigures Measure(int level);
  /// How much more of the heap is in use after that many runs, in MiB.
  double GrowthOver(int runs, const std::vector<int>& levels);

 private:
  void GoTo(int level);
  /// Holds until a little after the launch and lets the run end; `frame` runs each of its frames.
  void PlayRun(const std::function<void()>& frame);
  /// Draws every few frames of the current board while it lasts, for at most that long.
  void DrawBoard(game::Board board, double seconds, DrawingFigures& figures);

  bool highQuality;
  test::TempFolder folder;
  playtest::Driver driver;
};

}  // namespace bench
