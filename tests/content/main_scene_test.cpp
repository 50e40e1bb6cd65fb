/*
 * Drives the main scene through its boards to check three things: controls are large enough and
 * well placed in several window shapes, boards change while game time is stopped, and reloading
 * leaves no extra components. SetUp launches the game for each test, and scripts steer it from
 * there. A script relies on the board the previous step left open, so steps cannot be reordered
 * freely.
 */
#include "content/theme/places.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/board_manager.h"
#include "playtest/game_state.h"
#include "playtest/script.h"
#include "support/running_game.h"

using namespace engine;
using game::Board;
using game::BoardManager;

namespace {

class MainScene : public test::RunningGame {
 protected:
  void SetUp() override { Launch(); }

  void Play(const std::string& script) { playtest::RunScript(*driver, script); }
  // Needs a board with Start on it and returns once Levels can be reached again, so it can be
  // repeated.
  void SkipARun() { Play("until control Start 5\ntap Start\nuntil control Skip 5\ntap Skip\nuntil control Levels 5"); }

  /// Controls in a list are cut off by it, and may be anywhere.
  static void ExpectControlsToFitAFinger(const std::string& where) {
    const float scale = ui::Canvas::Scale();
    // The strip's height is multiplied by the canvas scale to match the screen's units: a strip of
    // 100 at scale 1.5 would leave the area from y = 150 upwards.
    const Rect usable{{0, content::theme::BannerStripHeight * scale}, Screen::Size()};
    std::vector<Rect> taken;
    const std::vector<ui::Control*> controls = playtest::ReachableControls();
    // With no controls the loop below would pass without checking anything.
    EXPECT_FALSE(controls.empty()) << where;
    for (const ui::Control* control : controls) {
      SCOPED_TRACE(where + ": " + control->Object().Name());
      const ui::AnchoredRect& area = ui::AnchoredRect::Of(control->Object());
      EXPECT_GE(std::min(area.Width(), area.Height()), content::theme::Fingertip);
      // Controls in a list have had their size checked by now; only the checks of their place are
      // skipped.
      if (control->Object().GetInParents<ui::ScrollView>()) continue;
      const Rect bounds = area.ScreenBounds();
      // The intersection cuts off what lies outside, so it equals the bounds only when the control
      // is wholly inside.
      EXPECT_TRUE(bounds.Intersection(usable) == bounds) << "it is off the screen or under the banner";
      // Comparing each control with those before it covers every pair once.
      EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(bounds); }));
      taken.push_back(bounds);
    }
  }
};

TEST_F(MainScene, ControlsFitAFingerAndTheScreenAtEveryShapeOfWindow) {
  const auto checkEveryShape = [&](const std::string& where) {
    for (const IVec2& size : {IVec2(540, 1260), IVec2(720, 960), IVec2(540, 960)}) {
      Screen::SetWindowSize(size);
      driver->Wait(1.5);
      ExpectControlsToFitAFinger(where + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
    }
  };
  const std::pair<Board, const char*> boardsAndExits[] = {{Board::levelSelect, "Back"},    {Board::carSelect, "Back"},
                                                          {Board::languages, "Back"},      {Board::rateMe, "Later"},
                                                          {Board::offlineEarnings, "Get"}, {Board::playMenu, "Start"}};
  for (const auto& [board, exit] : boardsAndExits) {
    BoardManager::Instance()->ShowBoard(board);
    checkEveryShape(NameOf(board));
    // The window still has the last shape, 540 by 960, when the exit is tried.
    EXPECT_TRUE(CanTap(exit)) << NameOf(board);
  }
  Play("tap Settings");
  checkEveryShape("settings");
  Play("tap Settings\ntap Start");
  checkEveryShape("run");
  Play("press 0.5 0.5\nuntil launched 20\nrelease\nuntil control Get 60");
  checkEveryShape("results");
  Play(
      "tap Get\nuntil control LiveOps 5\ntap LiveOps\nwait 1\n"
      "press 0.2 0.5\nmove 0.3 0.5\nmove 0.4 0.5\nrelease\nuntil control Start 5");
  checkEveryShape("live-ops menu");
  BoardManager::Instance()->ShowBoard(Board::liveOps_resultPage);
  Play("until control Get 5");
  checkEveryShape("live-ops results");
}

TEST_F(MainScene, BoardsComeAndGoWhileGameTimeStandsStill) {
  // A transition that counted scaled time would never finish now, and the scripts below would not
  // find their controls.
  Time::SetTimeScale(0);
  Play("wait 1\ntap Levels\nwait 1\ntap Back\nwait 1");
  EXPECT_TRUE(Shows("TAP TO START"));
  EXPECT_FALSE(Shows("LEVEL 2"));
  Play("tap Start\nuntil board gamePlay 1");
}

TEST_F(MainScene, ReloadsLeaveNothingBehind) {
  constexpr int Reloads = 200;
  const auto componentCount = [&] {
    driver->Wait(0.5);
    return Scenes::FindAll<Component>(Include::Inactive).size();
  };
  // A run is skipped before the first count too, so that whatever a first run creates and keeps is
  // not taken for a leftover of the reloads.
  SkipARun();
  const size_t before = componentCount();
  for (int i = 0; i < Reloads; ++i) {
    Scenes::Load("Main");
    // The waits go round 0.02, 0.07, 0.12, 0.17 and 0.22 seconds, so the next reload meets the
    // scene at different moments after loading.
    driver->Wait(i % 5 * 0.05 + 0.02);
  }
  SkipARun();
  EXPECT_EQ(componentCount(), before);
}

}  // namespace
