#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/core/core_service.h"

namespace Halvory::Host {

class FrameHostService;

/// The engine's calls and routines, for code that has no component of its own. Main thread only.
class IFrameHostService {
 public:
  virtual ~IFrameHostService() = default;

  /// The callback follows the routine's end, unless that is stopped. The handle is empty when the host object is gone.
  virtual engine::RoutineHandle StartRoutine(engine::Routine routine, std::function<void()> completed = {}) = 0;
  virtual void StopRoutine(const engine::RoutineHandle& routine) = 0;

  /// Calls back once, in a later frame, when that much game time or real time has passed.
  virtual engine::RoutineHandle InvokeAfter(std::function<void()> callback, float seconds) = 0;
  virtual engine::RoutineHandle InvokeAfterRealtime(std::function<void()> callback, float seconds) = 0;
  /// Warns when the call is not pending.
  virtual void CancelInvokeAfter(const engine::RoutineHandle& call) = 0;

  engine::Event<> FrameTick;
  engine::Event<> LateFrameTick;
  engine::Event<bool> ApplicationPause;
  engine::Event<bool> ApplicationFocus;
  engine::Event<> ApplicationQuit;
  engine::Event<> Disable;
};

/// Turns the engine's calls into the service's events, and drains the main thread's queue once a frame.
class FrameHostComponent : public engine::Component {
 public:
  explicit FrameHostComponent(FrameHostService& service);

 private:
  void OnFrame() override;
  void OnLateFrame() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;
  void OnDisable() override;

  engine::Ref<FrameHostService> service;
};

/// Owns the one object that the engine drives for the whole run.
class FrameHostService : public CoreService, public IFrameHostService {
 public:
  FrameHostService();

  engine::RoutineHandle StartRoutine(engine::Routine routine, std::function<void()> completed = {}) override;
  void StopRoutine(const engine::RoutineHandle& routine) override { routine.Stop(); }
  engine::RoutineHandle InvokeAfter(std::function<void()> callback, float seconds) override;
  engine::RoutineHandle InvokeAfterRealtime(std::function<void()> callback, float seconds) override;
  void CancelInvokeAfter(const engine::RoutineHandle& call) override;

 private:
  void OnInitialize() override;
  void OnDeinitialize() override;

  engine::Ref<FrameHostComponent> host;
};

}  // namespace Halvory::Host
