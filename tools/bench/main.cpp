/*
 * Plays the requested levels in this process, prints a row of figures for each beside the goals,
 * then measures start time, peak memory and heap growth. MeasureLevels also picks the level with
 * the costliest run of either kind, and main takes peak memory and heap growth for just those.
 * Start time and peak memory come from separate game processes, while growth is measured in the
 * same game that played the levels.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "bench/level_bench.h"
#include "bench/process_bench.h"
#include "engine/support/console.h"

namespace {

using namespace bench;

// Dividing by the cost of one full-screen quad makes figures comparable between machines: a median
// frame of 6 ms over a floor of 1.5 ms is 4.0 floors.
double Floors(const DrawingFigures& figures) { return figures.drawing.Median() / figures.floor.Median(); }

/// Of the 2D levels and of the 3D ones, the one that takes longest to draw during a run.
std::vector<int> MeasureLevels(LevelBench& game, const std::vector<int>& levels) {
  // Keyed by is3D. A new entry starts as {0, 0}, and pairs compare by cost first, so 3.1 floors on
  // level 3 gives way to 3.4 on level 5; on equal costs the higher level wins.
  std::map<bool, std::pair<double, int>> busiest;
  std::puts(
      "level     logic ms       run: drawing   floor  times   draw calls   menu: times calls   results: times calls"
      "   reload\n"
      "        median   p99        ms      ms  floor   median most          floor  most             floor  most"
      "       ms");
  for (const int level : levels) {
    const LevelFigures figures = game.Measure(level);
    const DrawingFigures& run = figures.run;
    std::printf("%2d %s %8.2f %5.2f %15.2f %7.2f %6.1f %8.0f %4.0f %14.1f %5.0f %16.1f %5.0f %8.1f\n", level,
                figures.is3D ? "3D" : "2D", figures.logic.Median(), figures.logic.Percentile(99), run.drawing.Median(),
                run.floor.Median(), Floors(run), run.drawCalls.Median(), run.drawCalls.Highest(), Floors(figures.menu),
                figures.menu.drawCalls.Highest(), Floors(figures.results), figures.results.drawCalls.Highest(),
                figures.reload.Median());
    busiest[figures.is3D] = std::max(busiest[figures.is3D], {Floors(run), level});
  }
  std::puts(
      "goal 2D   0.50  2.00                          4.0            30                4.0    30                4.0    "
      "30"
      "     50.0\n"
      "goal 3D   0.50  2.00                         10.0            80               10.0    80               10.0    "
      "80"
      "     50.0\n");
  // The map holds false before true, so the 2D level comes first. A kind that was not among the
  // levels has no entry and adds nothing.
  std::vector<int> found;
  for (const auto& [is3D, entry] : busiest) found.push_back(entry.second);
  return found;
}

}  // namespace

int main(int argc, char** argv) try {
  std::vector<int> levels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  int runs = 500;
  bool framesOnly = false, highQuality = false;
  CLI::App app("Plays scripted runs of Hangtime at 540x960 and prints what they cost.");
  app.add_option("--levels", levels, "The levels to play (default: all)")->delimiter(',');
  app.add_option("--runs", runs, "Runs over which memory growth is measured")->capture_default_str();
  app.add_flag("--high", highQuality, "Play in high graphics quality instead of normal");
  app.add_flag("--frames-only", framesOnly, "Leave out the start, memory and growth figures, which take minutes");
  CLI11_PARSE(app, argc, argv);

  // Line buffering shows each row as soon as it is measured, even when the output goes to a pipe
  // or file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // The handler drops what it is given, which keeps the game's console messages out of the table.
  engine::Console::Redirect([](auto, auto) {});
  LevelBench game(highQuality);
  const std::vector<int> busiest = MeasureLevels(game, levels);
  if (framesOnly) return 0;

  std::printf("process start to the play menu: %.0f ms (goal 500)\n", TimeStarts().Median());
  for (const int level : busiest) {
    std::printf("peak memory in a window, level %d: %.0f MiB (goals: 2D 140, 3D 180)\n", level,
                PeakMemoryInWindow(level));
  }
  std::printf("heap growth over %d runs: %.2f MiB (goal: under 2 over 500)\n", runs, game.GrowthOver(runs, busiest));
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "error: %s\n", error.what());
  return 1;
}
