#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Halvory {

template <class T>
class Task;

/// Owns a coroutine while it waits, and destroys it if it is never resumed.
struct SuspendedCoroutine {
  explicit SuspendedCoroutine(std::coroutine_handle<> handle) : handle(handle) {}
  SuspendedCoroutine(const SuspendedCoroutine&) = delete;
  ~SuspendedCoroutine() {
    if (handle) handle.destroy();
  }

  std::coroutine_handle<> handle;
};

/// The producing end of a `Task`. Whoever waits goes on inside the call that completes it. Copies share the task.
template <class T = void>
class TaskCompletionSource {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, bool, T>;

  Task<T> GetTask() const { return Task<T>(shared->state); }

  /// Each returns false, and does nothing, when the task is already complete.
  bool SetResult(Value value = {}) const { return Complete(std::move(value), nullptr); }
  bool SetException(std::exception_ptr error) const { return Complete(std::nullopt, std::move(error)); }

 private:
  friend class Task<T>;

  struct State {
    bool IsCompleted() const { return value || error; }

    std::optional<Value> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
  };

  /// What the copies of a source share. When the last one goes, nothing can complete the task any more.
  struct Shared {
    ~Shared() { std::exchange(state->continuations, {}); }

    std::shared_ptr<State> state = std::make_shared<State>();
  };

  bool Complete(std::optional<Value> value, std::exception_ptr error) const {
    // A continuation may destroy this source.
    const auto kept = shared->state;
    if (kept->IsCompleted()) return false;
    kept->value = std::move(value);
    kept->error = std::move(error);
    for (const auto& continuation : std::exchange(kept->continuations, {})) continuation();
    return true;
  }

  std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

template <class T>
struct TaskPromiseResult {
  void return_value(T value) { source.SetResult(std::move(value)); }
  TaskCompletionSource<T> source;
};

template <>
struct TaskPromiseResult<void> {
  void return_void() { source.SetResult(); }
  TaskCompletionSource<void> source;
};

/// A result, or an error, that arrives later. Main thread only.
/// A function that returns one may `co_await` others: it runs at once up to its first wait, and goes on whether or not
/// its task is kept. It is dropped when what it waits for can no longer complete. Take its arguments by value.
template <class T = void>
class Task {
  using State = typename TaskCompletionSource<T>::State;

 public:
  struct promise_type : TaskPromiseResult<T> {
    Task get_return_object() { return this->source.GetTask(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->source.SetException(std::current_exception()); }
  };

  /// A task that is complete from the start.
  static Task FromResult(typename TaskCompletionSource<T>::Value value = {}) {
    TaskCompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
  }

  bool IsCompleted() const { return state->IsCompleted(); }
  bool IsFaulted() const { return state->error != nullptr; }

  /// The result of a completed task; throws its error when it failed.
  T Result() const {
    if (state->error) std::rethrow_exception(state->error);
    return static_cast<T>(state->value.value());
  }

  /// Calls back with the completed task, at once when it already is.
  void ContinueWith(std::function<void(const Task&)> continuation) const {
    if (IsCompleted()) return continuation(*this);
    state->continuations.push_back([task = *this, continuation = std::move(continuation)] { continuation(task); });
  }

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> waiting) const {
    const auto frame = std::make_shared<SuspendedCoroutine>(waiting);
    state->continuations.push_back([frame] { std::exchange(frame->handle, nullptr).resume(); });
  }
  T await_resume() const { return Result(); }

 private:
  friend class TaskCompletionSource<T>;
  explicit Task(std::shared_ptr<State> state) : state(std::move(state)) {}

  std::shared_ptr<State> state;
};

}  // namespace Halvory
