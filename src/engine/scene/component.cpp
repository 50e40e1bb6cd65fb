/*
 * Gives components their control over enabling, destruction, routines and delayed calls. The state
 * changes go to Lifecycle and the waiting to Routines, with the component as owner. Delayed calls
 * are routines of a separate kind, so StopAllRoutines leaves them running and CancelInvokes stops
 * only them.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/routines.h"

namespace engine {
namespace {

// The callback is taken by value so that it lives in the coroutine through the wait.
Routine CallLater(float seconds, std::function<void()> callback) {
  co_await Seconds{seconds};
  callback();
}

}  // namespace

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value && created) Lifecycle::Refresh(*this);
}

void Component::Destroy() { Lifecycle::Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  return Routines::Start(*this, std::move(routine), Routines::Kind::Routine, name);
}

void Component::StopRoutine(std::string_view name) { Routines::Stop(*this, Routines::Kind::Routine, name); }

void Component::StopAllRoutines() { Routines::Stop(*this, Routines::Kind::Routine); }

RoutineHandle Component::InvokeAfter(float gameSeconds, std::function<void()> callback) {
  return Routines::Start(*this, CallLater(gameSeconds, std::move(callback)), Routines::Kind::DelayedCall);
}

void Component::CancelInvokes() { Routines::Stop(*this, Routines::Kind::DelayedCall); }

void Broadcast(SceneObject& object, const std::function<void(Component&)>& call) { Lifecycle::Broadcast(object, call); }

}  // namespace engine
