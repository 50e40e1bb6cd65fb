#include "bench/level_bench.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <limits>

#include "content/rigs/rig_switch.h"
#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/progression/levels/level_select_controller.h"
#include "playtest/game_state.h"

namespace bench {

using namespace engine;
using game::GameManager;

namespace {

constexpr int EngineLevel = 4;
constexpr int FramesHeldInFlight = 180, LongestRun = 60 * 90;
constexpr int FramesBetweenDrawings = 4;
constexpr int Reloads = 5;
/// How long the play menu is looked at before a run, and the results after it.
constexpr double SecondsOnMenu = 3, SecondsOnResults = 6;
/// Runs of each level before the heap is first read: what the process fills once grows in steps of a few MiB over
/// its first thirty or so runs, and then stays level.
constexpr int WarmUpRunsPerLevel = 25;
/// Runs at each end of the measured ones after which the heap is read.
constexpr int RunsPerHeapWindow = 20;

playtest::Options OptionsFor(const test::TempFolder& folder, bool highQuality) {
  test::WriteSave(folder, SaveOnLevel(1, highQuality));
  playtest::Options options;
  options.dataDir = folder.Path();
  options.language = "English";
  return options;
}

void DrawToTheEnd() {
  Engine::Draw();
  glFinish();
}

void DrawFloor() {
  static const auto texture = Texture::Create(Image(512, 512));
  DrawList quad;
  quad.AddRect({{}, Screen::Size()}, colors::White.WithAlpha(0.5f), texture);
  Renderer::DrawOverlay(quad);
  glFinish();
}

/// Times a drawn frame, and the floor beside it.
void TimeDrawing(DrawingFigures& figures) {
  figures.drawing.Time(DrawToTheEnd);
  figures.drawCalls.Add(Renderer::LastFrame().drawCalls);
  figures.floor.Time(DrawFloor);
}

game::Board CurrentBoard() { return game::BoardManager::Instance()->CurrentBoard(); }

/// Frees the atlases and pooled pictures that the frame does not draw. The game frees them only some seconds after
/// their last use, so the heap would otherwise hold the previous level's atlas at some moments and not at others.
void LeaveOnlyWhatIsDrawn() {
  for (int i = 0; i < 2; ++i) {
    DrawToTheEnd();
    Renderer::UnloadUnusedResources();
  }
}

}  // namespace

test::Stored SaveOnLevel(int level, bool highQuality) {
  const std::string number = std::to_string(level);
  return {{"hqEnabled", highQuality ? 1 : 0},
          {"currentSelectedLevelPrefsID", level},
          {"lu" + number, 1},
          {"engineUpgradeIndex", EngineLevel * level},
          {"engineUpgradeIndex" + number, EngineLevel}};
}

LevelBench::LevelBench(bool highQuality) : highQuality(highQuality), driver(OptionsFor(folder, highQuality)) {
  driver.Wait(1);
}

void LevelBench::GoTo(int level) {
  for (const auto& [key, value] : SaveOnLevel(level, highQuality)) Settings::SetInt(key, value);
  GameManager::Instance()->RestartLevel();
  driver.Wait(1);
  const int quality = highQuality ? Renderer::HighQuality : Renderer::NormalQuality;
  if (Renderer::QualityLevel() != quality) throw playtest::Failure("the game did not take the quality from its save");
}

void LevelBench::PlayRun(const std::function<void()>& frame) {
  driver.Tap("Start");
  driver.Press({0.5f, 0.5f});
  for (int frames = 0, inFlight = 0; GameManager::inGameplay; ++frames) {
    if (frames == LongestRun) throw playtest::Failure("a run did not end");
    if (playtest::GameState::Read().launched && ++inFlight == FramesHeldInFlight) driver.Release();
    frame();
  }
  driver.Release();
}

LevelFigures LevelBench::Measure(int level) {
  GoTo(level);
  DrawToTheEnd();
  LevelFigures figures{.is3D = content::RigSwitch::Current() == content::Rig::Car3D};
  DrawBoard(game::Board::playMenu, SecondsOnMenu, figures.menu);
  PlayRun([&] {
    figures.logic.Time([&] { driver.Frame(); });
    if (Time::FrameCount() % FramesBetweenDrawings == 0) TimeDrawing(figures.run);
  });
  driver.Until([] { return CurrentBoard() == game::Board::resultPage; }, SecondsOnResults);
  DrawBoard(game::Board::resultPage, SecondsOnResults, figures.results);
  for (int i = 0; i < Reloads; ++i) {
    figures.reload.Time([&] {
      GameManager::Instance()->RestartLevel();
      driver.Frame();
      driver.Until([] { return game::LevelSelectController::Instance()->IsLevelLoaded(); }, 1);
      DrawToTheEnd();
    });
    driver.Wait(0.5);
  }
  return figures;
}

void LevelBench::DrawBoard(game::Board board, double seconds, DrawingFigures& figures) {
  const int frames = static_cast<int>(seconds * 60);
  for (int frame = 0; frame < frames && CurrentBoard() == board; ++frame) {
    driver.Frame();
    if (Time::FrameCount() % FramesBetweenDrawings == 0) TimeDrawing(figures);
  }
  if (figures.drawing.Empty())
    throw playtest::Failure(std::string("no frame of ") + game::NameOf(board) + " was drawn");
}

double LevelBench::GrowthOver(int runs, const std::vector<int>& levels) {
  const auto play = [&](int run) {
    GoTo(levels[run % levels.size()]);
    DrawToTheEnd();
    PlayRun([&] { driver.Frame(); });
    driver.Wait(2);
    DrawToTheEnd();
  };
  // The heap in use on the first level's play menu, with only what it draws loaded.
  const auto inUse = [&] {
    GoTo(levels.front());
    LeaveOnlyWhatIsDrawn();
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
  };
  for (int run = 0; run < WarmUpRunsPerLevel * static_cast<int>(levels.size()); ++run) play(run);
  // Blocks of about 4 MiB are held at some readings and not at others, in steps that last several runs, so that two
  // single readings may differ by 8 MiB either way. The least reading over the first runs is therefore set against the
  // least over the last ones: what leaks stays in every reading.
  const int window = std::min(runs, RunsPerHeapWindow);
  double first = std::numeric_limits<double>::max(), last = first;
  for (int run = 0; run < runs; ++run) {
    play(run);
    if (run >= window && run < runs - window) continue;
    const double reading = inUse();
    if (run < window) first = std::min(first, reading);
    if (run >= runs - window) last = std::min(last, reading);
  }
  return last - first;
}

}  // namespace bench
