#pragma once

#include <functional>

namespace engine {

/// The thread that runs the frames, and the only one that may touch scenes.
class MainThread {
 public:
  /// From any thread: runs the callback at the start of the next frame, in the order of posting.
  static void Post(std::function<void()> callback);

  /// The engine's own step.
  static void RunPosted();
};

}  // namespace engine
