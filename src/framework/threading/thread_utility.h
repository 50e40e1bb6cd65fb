#pragma once

#include <exception>
#include <functional>
#include <string>
#include <thread>

#include "framework/threading/callback_queue.h"

namespace Halvory {

/// Thrown inside a worker's method to give the thread up.
struct ThreadAborted : std::exception {};

/// What an asynchronous method reports when its work was cancelled.
struct TaskCancelled : std::exception {};

/// Hands callbacks from any thread to the main thread, and runs methods on worker threads.
class ThreadUtility {
 public:
  /// Reports the end of an asynchronous method, from any thread, with its error or null.
  using Completion = std::function<void(std::exception_ptr error)>;

  /// Records the calling thread as the main one. Called once at start-up.
  static void SetMainThreadId();
  static bool IsMainThread();

  /// On the main thread runs the callback at once; on any other, queues it for the next frame.
  static void ExecuteOnMainThread(std::function<void()> callback);

  /// Runs the queued callbacks in their order. The frame host calls this every frame.
  static void InvokeAwaitingCallbacks();
  static CallbackQueue& AwaitingCallbacks();

  /// Starts a thread that runs the method, logs how that ended, and then runs the callback. Join or detach it.
  static std::thread RunMethodInThread(std::string name, std::function<void()> method,
                                       std::function<void()> callback = {});

  /// The same for a method that ends later. The log line and the callback follow on the thread that reports the end.
  static std::thread RunMethodInThreadAsync(std::string name, std::function<void(Completion)> method,
                                            std::function<void()> callback = {});
};

}  // namespace Halvory
