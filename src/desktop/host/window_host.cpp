/*
 * Runs the main loop: wait for the frame's time, pump events, run one engine frame, present it.
 * While paused, the loop does no pacing and rests inside `PumpEvents` instead.
 */
#include "desktop/host/window_host.h"

#include <SDL.h>

#include "desktop/checked_links.h"
#include "desktop/host/frame_pacer.h"
#include "desktop/host/rumble.h"
#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/platform/platform.h"
#include "engine/time/time.h"

namespace desktop {

using namespace engine;

WindowHost::WindowHost(const Options& options) : window(options.size) {
  Platform::Install<Haptics>(OpenRumble());
  Platform::Install<Links>(
      std::make_shared<CheckedLinks>([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }));
  Time::SetWallNowFromSystem();
  Random::Seed(SDL_GetPerformanceCounter());
}

// This runs before the members are destroyed, so the haptics are let go before the window's
// destructor shuts SDL down.
WindowHost::~WindowHost() { Platform::Install<Haptics>(nullptr); }

void WindowHost::Run() {
  FramePacer pacer;
  while (!Engine::IsQuitRequested()) {
    const bool wasPaused = Engine::IsPaused();
    const double frameLength = wasPaused ? 0 : pacer.WaitForFrame(Engine::TargetFrameRate());
    window.PumpEvents();
    speaker.SetPaused(Engine::IsPaused());
    // Events can start or end a pause, so the state on both sides of the pump counts. Restarting
    // the pacer keeps the paused time out of the next frame's length.
    if (wasPaused || Engine::IsPaused()) {
      pacer.Restart();
      continue;
    }
    Time::SetWallNowFromSystem();
    Engine::RunFrame(frameLength);
    window.Present();
  }
}

}  // namespace desktop
