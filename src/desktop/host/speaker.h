#pragma once

#include <cstdint>

namespace desktop {

/// Plays the engine's mix on the default audio device. Without one it does nothing.
class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();

  void SetPaused(bool paused);

 private:
  uint32_t device = 0;
};

}  // namespace desktop
