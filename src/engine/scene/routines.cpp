/*
 * Runs coroutines from a list of records, each holding the outermost coroutine, its owner and the
 * innermost one, where it waits. A co_await stores its wait in the record and gives control back
 * to Resume; separate passes for the frame, the physics step and the frame's end resume what is
 * due. Stopping only sets a flag, and Sweep frees the record later.
 */
#include "engine/scene/routines.h"

#include <vector>

#include "engine/scene/component.h"
#include "engine/support/guard.h"

namespace engine {

struct RoutineRun {
  Routine routine;
  Ref<Component> owner;
  Routines::Kind kind;
  std::string name;
  Routine::Handle innermost;
  Routine::Wait wait;
  int64_t waitFrame = 0;
  double deadline = 0;
  bool over = false;

  bool IsRunning() const { return !over && owner; }
};

namespace {

using Wait = Routine::Wait;

/// Keeps a wait of exactly N frames from lasting N + 1 through rounding.
constexpr double ClockTolerance = 1e-6;

std::vector<std::shared_ptr<RoutineRun>> runs;

bool IsDueInFrame(const RoutineRun& run) {
  const bool laterFrame = Time::FrameCount() > run.waitFrame;
  switch (run.wait.kind) {
    case Wait::Frame:
      return laterFrame;
    case Wait::GameTime:
      return laterFrame && Time::PreciseNow() >= run.deadline;
    case Wait::RealTime:
      return laterFrame && Time::PreciseRealNow() >= run.deadline;
    case Wait::Condition:
      // Needs no later frame, unlike the timed waits.
      return run.wait.isOver();
    default:
      return false;
  }
}

}  // namespace

void Routine::Wait::await_suspend(Handle waiting) {
  RoutineRun& run = *waiting.promise().run;
  run.innermost = waiting;
  run.waitFrame = Time::FrameCount();
  // At time 10 a wait of 0.5 gets the deadline 10.499999, so a clock that adds up to just under
  // 10.5 still meets it.
  run.deadline = (kind == RealTime ? Time::PreciseRealNow() : Time::PreciseNow()) + seconds - ClockTolerance;
  run.wait = std::move(*this);
}

Routine::Handle Routine::Call::await_suspend(Handle caller) const {
  // The callee shares the caller's record, so its waits land there and the next resume goes
  // straight to it.
  callee.promise().run = caller.promise().run;
  callee.promise().caller = caller;
  return callee;
}

void Routine::Call::await_resume() const {
  // An error climbs one caller at a time, until one catches it or it reaches the outermost
  // routine.
  if (callee && callee.promise().error) std::rethrow_exception(callee.promise().error);
}

std::coroutine_handle<> Routine::Return::await_suspend(Handle finished) const noexcept {
  // The caller goes on at once, within the same Resume; the outermost routine has none and returns
  // there.
  if (const Handle caller = finished.promise().caller) return caller;
  return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
  const auto running = run.lock();
  return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
  // A routine may stop itself, so its frame must not be destroyed here.
  if (const auto running = run.lock()) running->over = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine, Kind kind, std::string_view name) {
  const Routine::Handle handle = routine.handle;
  if (!handle || (kind == Kind::Routine && !owner.Object().ActiveInHierarchy())) return {};
  const auto run = std::make_shared<RoutineRun>(RoutineRun{std::move(routine), owner, kind, std::string(name), handle});
  // Must precede Resume, as the first wait already reads it.
  handle.promise().run = run.get();
  runs.push_back(run);
  Resume(*run);
  return RoutineHandle(run);
}

void Routines::Stop(const Component& owner, Kind kind, std::optional<std::string_view> name) {
  for (const auto& run : runs) {
    if (run->owner == &owner && run->kind == kind && (!name || run->name == *name)) run->over = true;
  }
}

void Routines::StopOnInactiveObjects() {
  for (const auto& run : runs) {
    if (run->IsRunning() && run->kind == Kind::Routine && !run->owner->Object().ActiveInHierarchy()) run->over = true;
  }
}

void Routines::ResumeAfterPhysicsStep() {
  ResumeWhere([](const RoutineRun& run) { return run.wait.kind == Wait::Step; });
}

void Routines::ResumeInFrame() { ResumeWhere(IsDueInFrame); }

void Routines::ResumeAtEndOfFrame() {
  ResumeWhere([](const RoutineRun& run) { return run.wait.kind == Wait::FrameEnd; });
}

void Routines::Sweep() {
  // Freeing a routine runs its locals' destructors, which may start or stop others, so the list is settled first.
  std::vector<std::shared_ptr<RoutineRun>> ended;
  std::erase_if(runs, [&](const auto& run) {
    if (!run->IsRunning()) ended.push_back(run);
    return !run->IsRunning();
  });
}

void Routines::Resume(RoutineRun& run) {
  run.innermost.resume();
  const Routine::Handle root = run.routine.handle;
  if (!root.done()) return;
  run.over = true;
  if (root.promise().error) Guard([&] { std::rethrow_exception(root.promise().error); }, run.owner);
}

void Routines::ResumeWhere(bool (*isDue)(const RoutineRun&)) {
  // The count is fixed: routines started meanwhile have already run to their first wait. Records
  // live outside the vector, so the reference survives its growth.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    if (run.IsRunning() && isDue(run)) Resume(run);
  }
}

}  // namespace engine
