/*
 * Gives code without a component access to the engine's frames. Initialization creates an object
 * that survives scene loads, and its component passes the engine's calls on as the service's
 * events. A delayed call is a routine that adds up frame durations, wrapped in a second one that
 * runs the callback. Before initialization and after shutdown there is no host, so nothing is
 * started.
 */
#include "framework/host/frame_host_service.h"

#include "framework/logging/log.h"
#include "framework/threading/thread_utility.h"

namespace Halvory::Host {
namespace {

using engine::Routine;
using engine::RoutineHandle;

// Both arguments are taken by value, so they live in the coroutine's own frame while it is
// suspended.
Routine ThenCall(Routine routine, std::function<void()> completed) {
  co_await routine;
  completed();
}

/// Ends in the frame after the one in which the frames' durations add up to `seconds`.
Routine WaitFor(float seconds, float (*frameDuration)()) {
  float waited = 0;
  // The test follows the wait, so even zero seconds take one frame. With frames of 0.02, a wait of
  // 0.05 adds 0.02, 0.04 and 0.06, and ends when resumed after the third.
  do {
    waited += frameDuration();
    co_await engine::NextFrame{};
  } while (waited < seconds);
}

}  // namespace

FrameHostComponent::FrameHostComponent(FrameHostService& service) : service(service) {}

void FrameHostComponent::OnFrame() {
  if (service) service->FrameTick.Raise();
  // Drained after the tick, so callbacks queued by its handlers need not wait for the next frame.
  // It runs even when the service is gone.
  ThreadUtility::InvokeAwaitingCallbacks();
}

void FrameHostComponent::OnLateFrame() {
  if (service) service->LateFrameTick.Raise();
}

void FrameHostComponent::OnApplicationPause(bool paused) {
  if (service) service->ApplicationPause.Raise(paused);
}

void FrameHostComponent::OnApplicationFocus(bool hasFocus) {
  if (service) service->ApplicationFocus.Raise(hasFocus);
}

void FrameHostComponent::OnApplicationQuit() {
  if (service) service->ApplicationQuit.Raise();
}

void FrameHostComponent::OnDisable() {
  if (service) service->Disable.Raise();
}

FrameHostService::FrameHostService() { ThreadUtility::InvokeAwaitingCallbacks(); }

RoutineHandle FrameHostService::StartRoutine(Routine routine, std::function<void()> completed) {
  if (!host) return {};
  if (completed) routine = ThenCall(std::move(routine), std::move(completed));
  return host->StartRoutine(std::move(routine));
}

RoutineHandle FrameHostService::InvokeAfter(std::function<void()> callback, float seconds) {
  if (!callback) return {};
  return StartRoutine(WaitFor(seconds, engine::Time::DeltaTime), std::move(callback));
}

RoutineHandle FrameHostService::InvokeAfterRealtime(std::function<void()> callback, float seconds) {
  if (!callback) return {};
  return StartRoutine(WaitFor(seconds, engine::Time::RealDeltaTime), std::move(callback));
}

void FrameHostService::CancelInvokeAfter(const RoutineHandle& call) {
  if (!call.IsRunning()) Log::Warning("Could not find delegate. Impossible to cancel invokation.");
  call.Stop();
}

void FrameHostService::OnInitialize() {
  engine::SceneObject& object = engine::SceneObject::Create("Frame Host");
  object.KeepAcrossLoads();
  host = object.Add<FrameHostComponent>(*this);
}

void FrameHostService::OnDeinitialize() {
  if (!host) return;
  host->StopAllRoutines();
  host->SetEnabled(false);
  host->Object().Destroy();
  host = nullptr;
}

}  // namespace Halvory::Host
