#include "desktop/host/frame_pacer.h"

#include <thread>

namespace desktop {

double FramePacer::WaitForFrame(int framesPerSecond) {
  using Seconds = std::chrono::duration<double>;
  const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / framesPerSecond));
  std::this_thread::sleep_until(lastFrame + period);

  // A frame that is only a little late counts as exactly one period and the next makes up for it. That keeps the
  // scheduler's jitter out of the motion.
  const Clock::duration elapsed = Clock::now() - lastFrame;
  const Clock::duration length = elapsed < period * 3 / 2 ? period : elapsed;
  lastFrame += length;
  return Seconds(length).count();
}

void FramePacer::Restart() { lastFrame = Clock::now(); }

}  // namespace desktop
