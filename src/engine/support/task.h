#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/support/main_thread.h"

namespace engine {

/// A result that arrives later. Copies share it. Any thread may complete it; everything else, its continuations
/// included, happens on the main thread. A routine can co_await it.
template <class T = std::monostate>
class Task {
 public:
  using Continuation = std::function<void(const T&)>;

  static Task Completed(T value = {}) {
    Task task;
    task.state->result = std::move(value);
    return task;
  }

  /// Only the first completion counts. From another thread it takes effect at the start of the next frame.
  void Complete(T value = {}) const {
    if (!MainThread::IsCurrent()) return MainThread::Post([task = *this, value] { task.Complete(value); });
    if (IsDone()) return;
    const std::shared_ptr<State> held = state;
    held->result = std::move(value);
    for (const Continuation& next : std::exchange(held->continuations, {})) next(*held->result);
  }

  bool IsDone() const { return state->result.has_value(); }
  /// Throws while the task is not done.
  const T& Result() const { return state->result.value(); }

  /// Runs at once when the task is done already.
  void Then(Continuation next) const {
    if (IsDone()) return next(Result());
    state->continuations.push_back(std::move(next));
  }
  /// The same, unless the owner is gone by then.
  void Then(const Tracked* owner, Continuation next) const {
    Then([life = Lifeline(owner->Life()), next = std::move(next)](const T& result) {
      if (*life) next(result);
    });
  }

 private:
  struct State {
    std::optional<T> result;
    std::vector<Continuation> continuations;
  };

  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace engine
