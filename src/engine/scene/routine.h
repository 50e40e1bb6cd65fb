#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineRun;

// What a routine can co_await, besides another Routine (run in place) and any work that tells whether it IsDone.
struct NextFrame {};
/// After the frame is drawn.
struct EndOfFrame {};
/// After the next physics step and its contacts.
struct PhysicsStep {};
/// Game time, which the time scale stretches and stops. Like RealSeconds it waits at least until the next frame.
struct Seconds {
  double value;
};
struct RealSeconds {
  double value;
};

/// A started routine or a delayed call. An empty handle counts as finished.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

  /// False once it has ended or been stopped.
  bool IsRunning() const;
  bool IsDone() const { return !IsRunning(); }
  /// From inside the routine itself, it ends at its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> run;
};

/// The return type of a step-wise routine: a coroutine that Component::StartRoutine runs.
///
///     Routine Door::Slam() {
///       co_await Seconds{0.5f};
///       while (!Move(Time::DeltaTime())) co_await NextFrame{};
///     }
///
/// Take parameters by value, and do not use a capturing lambda as a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// Why a routine is suspended.
  struct Wait {
    enum Kind { Frame, GameTime, RealTime, Condition, Step, FrameEnd } kind = Frame;
    double seconds = 0;
    std::function<bool()> isOver;

    bool await_ready() const { return kind == Condition && isOver(); }
    void await_suspend(Handle waiting);
    void await_resume() const {}
  };

  /// Runs another routine inside the awaiting one.
  struct Call {
    Handle callee;

    bool await_ready() const { return !callee; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;
  };

  struct Return : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
  };

  struct promise_type {
    RoutineRun* run = nullptr;
    Handle caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    Wait await_transform(NextFrame) const { return {Wait::Frame}; }
    Wait await_transform(EndOfFrame) const { return {Wait::FrameEnd}; }
    Wait await_transform(PhysicsStep) const { return {Wait::Step}; }
    Wait await_transform(Seconds wait) const { return {Wait::GameTime, wait.value}; }
    Wait await_transform(RealSeconds wait) const { return {Wait::RealTime, wait.value}; }
    Call await_transform(const Routine& callee) const { return {callee.handle}; }
    template <class Work>
    requires requires(const Work& work) { work.IsDone(); }
    Wait await_transform(const Work& work) const {
      return {Wait::Condition, 0, [work] { return work.IsDone(); }};
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class Routines;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

}  // namespace engine
