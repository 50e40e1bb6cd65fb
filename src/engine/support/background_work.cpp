/*
 * Starts each function on its own thread and keeps the futures, whose destructors block until the
 * thread ends.
 */
#include "engine/support/background_work.h"

#include <future>

#include "engine/engine.h"
#include "engine/support/console.h"

namespace engine {
namespace {

struct Threads : Tracked {
  Threads() {
    Engine::ShuttingDown.Add(this, [this] { running.clear(); });
  }

  /// Dropping one waits for its thread.
  std::vector<std::future<void>> running;
};

}  // namespace

void BackgroundWork::Run(std::function<void()> function) {
  static Threads threads;
  // Drops finished threads only, so this does not wait.
  std::erase_if(threads.running, [](const std::future<void>& thread) {
    return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  threads.running.push_back(std::async(std::launch::async, [function = std::move(function)]() mutable {
    try {
      // Moves the function out so its captures die with the call, not with the stored future.
      std::exchange(function, {})();
    } catch (const std::exception& error) {
      Console::Error(std::string("Background work failed: ") + error.what());
    }
  }));
}

}  // namespace engine
