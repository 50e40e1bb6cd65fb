/*
 * Opens an SDL window with an OpenGL ES 3.0 context and translates SDL's events into calls on the
 * engine's input, screen and pause state. `PumpEvents` drains the queue into `Handle`, which
 * passes window events on to `HandleWindowEvent`. Sizes are reported in pixels while the mouse is
 * reported in window points, so `ToPicture` converts between them.
 */
#include "desktop/host/window.h"

#include <SDL.h>

#include "desktop/host/muted_standard_error.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"

namespace desktop {

using namespace engine;

namespace {

constexpr IVec2 SmallestWindow{180, 320};

bool StartVideo() {
  const MutedStandardError quiet;
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

/// SDL falls back on drivers that show nothing; unless one was asked for, that means there is no display.
bool HasDisplay() {
  // This needs a successful `StartVideo` before it, since SDL has no driver name to give until
  // then.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

/// The wanted size, made smaller in proportion when the desktop is not high enough for it.
IVec2 FitToDesktop(IVec2 size) {
  constexpr int roomForTitleBar = 48;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || size.y <= usable.h) return size;
  // Multiplying before dividing keeps the proportion in whole numbers: 720x1280 with 1048 usable
  // rows becomes 562x1000.
  return size * (usable.h - roomForTitleBar) / size.y;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::Back;
  if (code == SDLK_c) return Key::C;
  return std::nullopt;
}

}  // namespace

Window::Window(IVec2 size) {
  // SDL holds the screen saver off by default. Allowing it makes the start agree with `keptAwake`
  // being false.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!StartVideo()) Fail("Cannot open a window");
  if (!HasDisplay()) {
    // `Fail` appends SDL's last error, and SDL itself saw nothing wrong here.
    SDL_SetError("there is no display");
    Fail("Cannot open a window");
  }
  // The attributes have to be set before the window is created, because SDL chooses its pixel
  // format by them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, engine::Renderer::WindowDepthBits);
  size = FitToDesktop(size);
  window = SDL_CreateWindow("Hangtime", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("Cannot open a window");
  context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3.0 is not available");
  SDL_SetWindowMinimumSize(window, SmallestWindow.x, SmallestWindow.y);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  // On a high-density display the drawable has more pixels than the size asked for, so the real
  // size is read back.
  ReportSize();
}

Window::~Window() {
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

// A constructor that throws gets no destructor call, so SDL is shut down here. The message is put
// together first, while SDL still has the error.
void Window::Fail(const char* what) {
  const std::string message = std::string(what) + ": " + SDL_GetError();
  SDL_Quit();
  throw std::runtime_error(message);
}

void Window::PumpEvents() {
  SDL_Event event;
  // Waiting for one event keeps a paused game from using the processor. The loop below then takes
  // whatever else has queued up.
  if (Engine::IsPaused() && SDL_WaitEvent(&event)) Handle(event);
  while (SDL_PollEvent(&event)) Handle(event);

  const bool keepAwake = Device::Current().keepScreenAwake;
  // SDL is called only when the wish has changed since the last pump.
  if (std::exchange(keptAwake, keepAwake) != keepAwake) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Present() { SDL_GL_SwapWindow(window); }

// Touches arrive here too: SDL reports the first finger as the left mouse button.
void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Engine::RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::ReportPointerDown(ToPicture(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::ReportPointerUp();
      return;
    case SDL_MOUSEMOTION:
      // Moves and wheel turns are dropped during a pause, but presses, releases and keys still go
      // through.
      if (!Engine::IsPaused()) Input::ReportPointerMove(ToPicture(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEWHEEL:
      if (!Engine::IsPaused()) Input::ReportWheel(event.wheel.preciseY);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym.sym)) Input::ReportKey(*key, event.type == SDL_KEYDOWN);
      return;
  }
}

// Two separate flags decide on the pause, so a window that is restored but has no focus yet stays
// paused. Events that touch neither flag return early and leave the engine's state alone.
void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return ReportSize();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimized = kind == SDL_WINDOWEVENT_MINIMIZED;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      lostFocus = kind == SDL_WINDOWEVENT_FOCUS_LOST;
      break;
    default:
      return;
  }
  // The release may go to another window once the focus is gone, which would leave the pointer
  // held down.
  if (lostFocus) Input::ReportPointerUp();
  // The main loop does not refresh the wall clock during a pause, so it is brought up to date
  // before the engine hears of the change.
  Time::SetWallNowFromSystem();
  Engine::SetFocus(!lostFocus);
  Engine::SetPaused(minimized || lostFocus);
}

void Window::ReportSize() {
  IVec2 pixels;
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  Screen::SetWindowSize(pixels);
}

// Flips y to count from the bottom, aims at the middle of the point and scales points to pixels.
// In a 400x800 window with 800x1600 pixels, (0, 0) becomes (0.5, 799.5) and then (1, 1599), from
// which the screen's origin is taken off.
Vec2 Window::ToPicture(int x, int y) const {
  IVec2 points;
  SDL_GetWindowSize(window, &points.x, &points.y);
  const Vec2 fromLowerLeft(x + 0.5f, points.y - y - 0.5f);
  return fromLowerLeft / Vec2(points) * Vec2(Screen::WindowSize()) - Vec2(Screen::Origin());
}

}  // namespace desktop
