#pragma once

#include <atomic>
#include <functional>

namespace engine {

/// Work on another thread that the screen is waiting for. It counts as pending for as long as this object lives.
/// A host with a simulated clock keeps to real time while any is.
class BackgroundWork {
 public:
  BackgroundWork() { ++pending; }
  BackgroundWork(const BackgroundWork&) { ++pending; }
  ~BackgroundWork() { --pending; }

  static bool IsPending() { return pending > 0; }

  /// From the main thread: runs the function on a thread of its own, which only the engine's shutdown waits for.
  static void Run(std::function<void()> function);

 private:
  static inline std::atomic<int> pending = 0;
};

}  // namespace engine
