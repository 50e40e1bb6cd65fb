#pragma once

#include "engine/scene/event.h"

namespace engine {

struct Image;

/// The frame loop's body and the application's state. A host calls it; the game reads and requests.
class Engine {
 public:
  /// A frame that nobody looks at needs no graphics context, and is otherwise the same.
  enum class Drawing { On, Off };

  /// Runs one frame that took this much real time. Does nothing while paused.
  static void RunFrame(double realSeconds, Drawing drawing = Drawing::On);
  /// The drawing step of a frame, by itself.
  static void Draw();
  /// Draws the screen as it now stands into a picture; it needs no window.
  static Image Screenshot();

  /// Pausing also saves the settings.
  static void SetPaused(bool paused);
  static bool IsPaused();
  static void SetFocus(bool hasFocus);

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Asks the host to end the application after this frame.
  static void RequestQuit();
  static bool IsQuitRequested();
  /// Tells the components, destroys every object, raises ShuttingDown and saves the settings.
  static void Shutdown();

  /// After each round of scene loads, before the new components start.
  static inline Event<> ScenesLoaded;
  /// The last moment at which the engine may be used: worker threads are to be joined here.
  static inline Event<> ShuttingDown;
};

}  // namespace engine
