/*
 * Runs the game one fixed step at a time and turns script actions into pointer, key and focus
 * events. An action reports its input and then runs a Frame, in which the game can respond. Tap
 * builds on the others: it finds the control, lets it come to rest, scrolls its list if needed,
 * and presses a pixel that was hit-tested just before.
 */
#include "playtest/driver.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/data/files.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/math/scalars.h"
#include "engine/platform/http.h"
#include "engine/platform/screen.h"
#include "engine/render/image.h"
#include "engine/support/background_work.h"
#include "engine/time/time.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "playtest/game_state.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int MostScrollStrokes = 30;
constexpr double StrokePause = 0.3;  ///< The finger rests this long before it lifts, so that the list does not coast.
constexpr double LongestSlide = 2;
constexpr float RestingPixels = 1;  ///< In one frame.

// Places count down from the top and pixels up from the bottom: on a 540x960 screen, place (0.5,
// 0.25) is pixel (270, 720). ToPlace is the inverse.
Vec2 ToPixels(Vec2 place) { return Vec2(place.x, 1 - place.y) * Screen::Size(); }
Vec2 ToPlace(Vec2 pixel) { return Vec2(pixel.x, Screen::Height() - pixel.y) / Screen::Size(); }
Vec2 CentreOf(const ui::Control& control) { return ui::AnchoredRect::Of(control.Object()).ScreenBounds().Center(); }

}  // namespace

// The seed and the wall clock are set before the game is created, so its start already uses them.
// The monkey has its own stream with the inverted seed, so its draws do not shift the game's
// random numbers.
Driver::Driver(const Options& options) : frameLength(1.0 / options.fps), monkeyDice(~options.seed), platform(options) {
  Random::Seed(options.seed);
  options.now ? Time::SetWallNow(static_cast<double>(*options.now)) : Time::SetWallNowFromSystem();
  game.emplace();
  Frame();
}

Driver::~Driver() { game.reset(); }

void Driver::Frame() {
  // Taken before the frame, so the frame's own cost counts towards the wait. With nothing pending
  // the loop ends at once and simulated time can outrun real time.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(frameLength);
  Engine::RunFrame(frameLength, Engine::Drawing::Off);
  // Servers and decoders work in real time, so the simulated clock may not run away from them.
  while ((HttpRequestsInFlight() > 0 || BackgroundWork::IsPending()) && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Driver::Wait(double seconds) {
  Until([] { return false; }, seconds);
}

bool Driver::Until(const std::function<bool()>& condition, double seconds) {
  // The condition is checked before the first frame and again after the last: 1 second at 60 fps
  // is 60 frames and 61 checks, and 0 seconds is one check without a frame.
  for (int frames = RoundToInt(seconds / frameLength); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::Press(Vec2 place) {
  Input::ReportPointerDown(ToPixels(place));
  Frame();
}

void Driver::Move(Vec2 place) {
  Input::ReportPointerMove(ToPixels(place));
  Frame();
}

void Driver::Release() {
  Input::ReportPointerUp();
  Frame();
}

void Driver::Tap(const std::string& controlName) {
  const std::vector<ui::Control*> controls = ReachableControls();
  const auto named = std::ranges::find(controls, controlName, [](ui::Control* each) { return each->Object().Name(); });
  if (named == controls.end()) throw Failure(WhyUnreachable(controlName));

  // Frames run between the steps below, and the control may be destroyed in them, so the reference
  // is tested again before each use.
  const Ref<ui::Control> control = *named;
  WaitForRest(control);
  for (int stroke = 0; stroke < MostScrollStrokes && control && ListHiding(*control); ++stroke) {
    ScrollTowards(CentreOf(*control), *ListHiding(*control));
    WaitForRest(control);
  }
  const std::optional<Vec2> pixel = control && control->Interactable() ? PressablePixel(*control) : std::nullopt;
  if (!pixel) throw Failure(WhyUnreachable(controlName));
  Press(ToPlace(*pixel));
  Release();
}

void Driver::WaitForRest(const Ref<ui::Control>& control) {
  // Gives up quietly after the longest slide, so a control that never stops moving is still tried.
  for (double waited = 0; control && waited < LongestSlide; waited += frameLength) {
    const Vec2 before = CentreOf(*control);
    Frame();
    if (control && Distance(before, CentreOf(*control)) < RestingPixels) return;
  }
}

void Driver::ScrollTowards(Vec2 pixel, const ui::ScrollView& list) {
  const Rect window = ui::AnchoredRect::Of(list.Object()).ScreenBounds();
  const float reach = window.Height() / 2;
  Press(ToPlace(window.Center()));
  // Drags the content towards the window's middle. With a window from y 100 to 500 and the control
  // at 700, the finger goes from 300 down to 100.
  Move(ToPlace(window.Center() + Vec2(0, pixel.y < window.Center().y ? reach : -reach)));
  Wait(StrokePause);
  Release();
}

void Driver::Back() {
  for (const bool down : {true, false}) {
    Input::ReportKey(Key::Back, down);
    Frame();
  }
}

void Driver::Away(double seconds) {
  Engine::SetFocus(false);
  Engine::SetPaused(true);
  // The wall clock jumps only while the game is paused, so the game finds the whole gap on
  // resuming. No frames run in between.
  Time::SetWallNow(Time::WallNow() + seconds);
  Engine::SetFocus(true);
  Engine::SetPaused(false);
  Frame();
}

void Driver::Monkey(double seconds) {
  const auto anywhere = [this] { return Vec2{monkeyDice.Value(), monkeyDice.Value()}; };
  for (const double end = Time::PreciseRealNow() + seconds; Time::PreciseRealNow() < end;) {
    const float roll = monkeyDice.Value();
    // A roll below 0.55 taps a control, one below 0.9 makes a gesture and the rest go back. If
    // nothing can be tapped, a low roll becomes a gesture too.
    const std::vector<std::string> controls = roll < 0.55f ? TappableControls() : std::vector<std::string>();
    if (!controls.empty()) {
      try {
        Tap(controls[monkeyDice.Range(0, static_cast<int>(controls.size()))]);
      } catch (const Failure&) {
        // It went away while the finger was on its way; a player misses too.
      }
    } else if (roll < 0.9f) {
      Press(anywhere());
      for (int strokes = monkeyDice.Range(0, 6); strokes > 0; --strokes) {
        // Rolls below 0.75 give quick swipes, higher ones slow drags with rests of up to 3
        // seconds.
        Wait(monkeyDice.Range(0.f, roll < 0.75f ? 0.1f : 3.f));
        Move(anywhere());
      }
      Release();
    } else {
      Back();
    }
    Wait(monkeyDice.Range(0.f, 0.8f));
  }
}

void Driver::Shot(const std::string& path) {
  Frame();
  if (!ReplaceFile(path, Engine::Screenshot().EncodePng()))
    throw Failure("cannot write " + path + ": " + std::strerror(errno));
}

}  // namespace playtest
