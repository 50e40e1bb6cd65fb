/*
 * Runs work on named threads and passes callbacks to the main thread. RunMethodInThread wraps a
 * plain method as one that completes when it returns, and RunMethodInThreadAsync does the rest: it
 * starts the thread, turns exceptions into completions and reports the outcome. Callbacks queued
 * by other threads wait until the main thread calls InvokeAwaitingCallbacks.
 */
#include "framework/threading/thread_utility.h"

#include <pthread.h>

#include "framework/logging/log.h"

namespace Halvory {
namespace {

/// The system keeps this many characters of a thread's name.
constexpr std::size_t ThreadNameLength = 15;

// Until SetMainThreadId runs, this holds an id that matches no running thread, so IsMainThread is
// false everywhere and callbacks are queued.
std::atomic<std::thread::id> mainThreadId;
bool wasDispatched = false;

// Looks one level deep: an abort nested inside another nested exception is not found. Without a
// nested exception the rethrow does nothing and the result is false.
bool WrapsAbort(const std::exception& error) {
  try {
    std::rethrow_if_nested(error);
  } catch (const ThreadAborted&) {
    return true;
  } catch (...) {
  }
  return false;
}

/// Logs a method's error, if it had one, and names the result.
std::string_view ReportOutcome(const std::string& name, const std::exception_ptr& error) {
  std::string description = "unknown error";
  try {
    // Rethrown to sort it by type. The two specific handlers must precede `std::exception`, their
    // base, which would otherwise catch them. A cancellation is named but not logged as an error.
    if (error) std::rethrow_exception(error);
    return "Success";
  } catch (const TaskCancelled&) {
    return "Async task cancelled.";
  } catch (const ThreadAborted&) {
    Log::Error("Thread aborted while executing " + name);
    return "Aborted";
  } catch (const std::exception& other) {
    if (WrapsAbort(other)) {
      Log::Error("Thread aborted with nested exception while executing " + name);
      return "Aborted with nested exception";
    }
    description = DescribeError(other);
  } catch (...) {
  }
  Log::ErrorFormat("Exception while executing thread:\n{0}", description);
  return "Unexpected error";
}

}  // namespace

void ThreadUtility::SetMainThreadId() { mainThreadId = std::this_thread::get_id(); }

bool ThreadUtility::IsMainThread() { return std::this_thread::get_id() == mainThreadId.load(); }

void ThreadUtility::ExecuteOnMainThread(std::function<void()> callback) {
  if (!callback) return;
  if (!IsMainThread()) {
    AwaitingCallbacks().Add(std::move(callback));
    return;
  }
  // Repeats on each such call until the first dispatch; the callback runs regardless.
  if (!wasDispatched) {
    Log::Warning(
        "The main thread dispatcher method was never called. Invoke ThreadUtility.InvokeAwaitingCallbacks every frame, "
        "or install FrameHostService.");
  }
  callback();
}

void ThreadUtility::InvokeAwaitingCallbacks() {
  // Set before draining, so that a callback which calls ExecuteOnMainThread during the first
  // dispatch causes no warning.
  wasDispatched = true;
  AwaitingCallbacks().Drain();
}

CallbackQueue& ThreadUtility::AwaitingCallbacks() {
  // Never destroyed: a worker may still queue while the process exits.
  static auto* queue = new CallbackQueue;
  return *queue;
}

std::thread ThreadUtility::RunMethodInThread(std::string name, std::function<void()> method,
                                             std::function<void()> callback) {
  // Checked here because the wrapper below is never empty and would pass the check in
  // RunMethodInThreadAsync.
  if (!method) throw ArgumentNullError("method");
  const auto runAndReport = [method = std::move(method)](const Completion& complete) {
    method();
    complete(nullptr);
  };
  return RunMethodInThreadAsync(std::move(name), runAndReport, std::move(callback));
}

std::thread ThreadUtility::RunMethodInThreadAsync(std::string name, std::function<void(Completion)> method,
                                                  std::function<void()> callback) {
  if (!method) throw ArgumentNullError("method");
  // Copies of this function share one flag, so whichever thread reports first wins.
  const Completion complete = [name, callback = std::move(callback),
                               completed = std::make_shared<std::atomic<bool>>()](const std::exception_ptr& error) {
    // Comes before the flag is tested, so an error reported after completion is still logged,
    // though the result line and the callback are not repeated.
    const std::string_view result = ReportOutcome(name, error);
    if (completed->exchange(true)) return;
    Log::InfoFormat("[Thread / {0}] Result: {1}", name, result);
    if (callback) callback();
  };
  return std::thread([name = std::move(name), method = std::move(method), complete] {
    // "AssetDownloadWorker" becomes "AssetDownloadWo"; the log lines keep the full name.
    pthread_setname_np(pthread_self(), name.substr(0, ThreadNameLength).c_str());
    Log::InfoFormat("[Thread / {0}] Started", name);
    try {
      method(complete);
    } catch (...) {
      // An exception that left the thread's function would end the process. This also catches one
      // from the callback when the method completes on this thread.
      complete(std::current_exception());
    }
  });
}

}  // namespace Halvory
