/*
 * Measures the game from outside, in processes of its own, each with a fresh data folder that
 * already holds a save. TimeStarts drives the playtest program through its script input, while
 * PeakMemoryInWindow steers the windowed game with a mouse.
 */
#include "bench/process_bench.h"

#include "bench/level_bench.h"
#include "engine/data/files.h"
#include "support/virtual_display.h"

namespace bench {

using test::Program;

Samples TimeStarts() {
  const test::TempFolder folder;
  test::WriteSave(folder, SaveOnLevel(1));
  Samples starts;
  for (int i = 0; i < 5; ++i) {
    std::optional<Program> game;
    starts.Time([&] {
      // Only the last of the three commands answers, so the line read below arrives after the menu
      // was reached and the picture written. Finish comes after the timing and does not count.
      game.emplace("hangtime-playtest", std::vector<std::string>{"--data-dir", folder.Path(), "-"});
      game->Write("until board playMenu 1\nshot " + folder / "menu.png" + "\nstate\n");
      if (!game->ReadLine()) throw playtest::Failure(game->Errors());
    });
    game->Finish();
  }
  return starts;
}

double PeakMemoryInWindow(int level) {
  const test::TempFolder folder;
  test::WriteSave(folder, SaveOnLevel(level));
  test::VirtualDisplay display(desktop::Options().size);
  Program game("hangtime", {"--data-dir", folder.Path()}, display.Environment());
  display.Mouse(
      {"mousemove", "50", "480", "sleep", "3", "mousedown", "1", "sleep", "10", "mouseup", "1", "sleep", "12"});

  // VmHWM is the highest resident size so far, so one reading after the run covers all of it, but
  // the process must still exist. It is in KiB: "143360 kB" parses as 143360 and gives 140 MiB.
  const std::string status = engine::ReadFile("/proc/" + std::to_string(game.Id()) + "/status").value_or("");
  constexpr std::string_view field = "VmHWM:";
  if (status.find(field) == status.npos) throw playtest::Failure(game.Errors());
  return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

}  // namespace bench
