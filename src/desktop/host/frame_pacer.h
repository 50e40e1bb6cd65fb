#pragma once

#include <chrono>

namespace desktop {

/// Holds frames to the target rate, on any monitor, and measures them.
class FramePacer {
 public:
  /// Sleeps until the next frame is due and gives the seconds that it stands for.
  double WaitForFrame(int framesPerSecond);
  /// Forgets the time since the last frame, after a pause.
  void Restart();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point lastFrame = Clock::now();
};

}  // namespace desktop
