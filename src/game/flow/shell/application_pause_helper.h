#pragma once

#include "engine/scene/component.h"

namespace Utils {

/// Makes one event of the engine's pause and focus calls, so that listeners hear each change once.
class ApplicationPauseHelper : public engine::Component {
 public:
  static inline engine::Event<bool> ApplicationPausedEvent;
  static bool IsApplicationPaused() { return isPaused; }

 private:
  void OnApplicationPause(bool paused) override { SetPaused(paused); }
  void OnApplicationFocus(bool hasFocus) override { SetPaused(!hasFocus); }

  static void SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) != paused) ApplicationPausedEvent.Raise(paused);
  }

  static inline bool isPaused = false;
};

}  // namespace Utils
