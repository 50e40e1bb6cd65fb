#pragma once

#include "engine/math/vectors.h"

struct SDL_Window;
union SDL_Event;

namespace desktop {

/// The game's window with its OpenGL ES context. It turns what the player does into the engine's input.
class Window {
 public:
  /// Throws, with a line for the player, when there is no display or no OpenGL ES 3.0.
  explicit Window(engine::IVec2 size);
  Window(const Window&) = delete;
  ~Window();

  /// Hands on what has happened. While the application is paused it sleeps until something does.
  void PumpEvents();
  void Present();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void ReportSize();
  engine::Vec2 ToPicture(int x, int y) const;
  [[noreturn]] void Fail(const char* what);

  SDL_Window* window = nullptr;
  void* context = nullptr;
  bool minimized = false, lostFocus = false, keptAwake = false;
};

}  // namespace desktop
