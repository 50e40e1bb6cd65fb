#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/application.h"
#include "desktop/desktop_platform.h"
#include "engine/math/random.h"
#include "engine/scene/ref.h"
#include "playtest/controls.h"

namespace playtest {

/// Why something that the driver was told to do could not be done.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options : desktop::Options {
  uint64_t seed = 1;
  std::optional<int64_t> now;  ///< Wall time at the start in Unix seconds. None: the system's.
  int fps = 60;
};

/// Runs the real game on a simulated clock with no window, and acts on it only as a finger can.
/// There can be one in a process. Places are fractions of the screen from its top left; times are real seconds.
class Driver {
 public:
  /// Starts the game and runs its first frame.
  explicit Driver(const Options& options);
  /// Quits the game as a player would.
  ~Driver();

  void Frame();
  void Wait(double seconds);
  /// Runs frames until the condition holds; false when it still does not after that long.
  bool Until(const std::function<bool()>& condition, double seconds);

  // Each of these takes a frame.
  void Press(engine::Vec2 place);
  void Move(engine::Vec2 place);
  void Release();

  /// Presses and releases on that control once it stands still, scrolling to it if need be.
  void Tap(const std::string& controlName);
  void Back();
  /// Pauses, lets wall time pass, resumes.
  void Away(double seconds);
  /// Random touches, taps and back keys.
  void Monkey(double seconds);
  /// Draws the next frame into a PNG file.
  void Shot(const std::string& path);

 private:
  void WaitForRest(const engine::Ref<engine::ui::Control>& control);
  void ScrollTowards(engine::Vec2 pixel, const engine::ui::ScrollView& list);

  const double frameLength;
  engine::RandomStream monkeyDice;
  desktop::DesktopPlatform platform;
  std::optional<app::Application> game;
};

}  // namespace playtest
