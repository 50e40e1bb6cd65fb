#pragma once

#include "bench/samples.h"
#include "playtest/driver.h"
#include "support/save.h"

namespace bench {

/// The save of a player on that level, with a few upgrades and normal quality.
test::Stored SaveOnLevel(int level);

/// Times in milliseconds, from the start of a run to its end.
struct LevelFigures {
  bool is3D = false;
  Samples floor;  ///< One blended, textured quad over the whole screen, drawn between the game's frames.
  Samples logic, drawing, drawCalls;
  Samples reload;  ///< From the restart to the first drawn frame with the level in it.
};

/// Plays the game in this process and measures it.
class LevelBench {
 public:
  LevelBench();

  LevelFigures Measure(int level);
  /// How much more of the heap is in use after that many runs, in MiB.
  double GrowthOver(int runs, const std::vector<int>& levels);

 private:
  void GoTo(int level);
  /// Holds until a little after the launch and lets the run end; `frame` runs each of its frames.
  void PlayRun(const std::function<void()>& frame);

  test::TempFolder folder;
  playtest::Driver driver;
};

}  // namespace bench
