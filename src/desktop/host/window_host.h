#pragma once

#include "desktop/host/speaker.h"
#include "desktop/host/window.h"
#include "desktop/options.h"

namespace desktop {

/// Runs the engine in a window, in real time.
class WindowHost {
 public:
  /// Throws, with a line for the player, when no window can be opened.
  explicit WindowHost(const Options& options);
  ~WindowHost();

  /// Returns when the player or the game quits.
  void Run();

 private:
  Window window;
  Speaker speaker;
};

}  // namespace desktop
