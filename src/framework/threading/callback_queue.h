#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace Halvory {

/// Callbacks that any thread may add to and one thread runs. Adding takes no lock and so never blocks.
class CallbackQueue {
  struct Entry;

 public:
  /// Stands for a queued callback.
  using Ticket = std::weak_ptr<Entry>;

  CallbackQueue() = default;
  CallbackQueue(const CallbackQueue&) = delete;
  ~CallbackQueue();

  Ticket Add(std::function<void()> callback);

  /// Withdraws a callback that has not run yet.
  static void Remove(const Ticket& ticket);

  /// Runs what is queued now, oldest first. What is added meanwhile waits. A callback that throws is logged
  /// and the rest still run.
  void Drain();

 private:
  std::atomic<Entry*> newest = nullptr;
};

}  // namespace Halvory
