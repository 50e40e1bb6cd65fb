#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {

class Collider2D;
class Collider3D;
struct Collision2D;
struct Collision3D;

/// A piece of behaviour on a scene object. Override the calls that you need; the engine makes them.
/// The constructor runs before the component has its object, so anything that needs one belongs in OnCreate.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Object() const { return *object; }
  Transform& Trans() const { return object->Trans(); }
  /// The first T on the same object, or none.
  template <class T>
  T* Get() const {
    return object->Get<T>();
  }

  /// A disabled component gets no per-frame calls; its routines go on and contacts still reach it.
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// True from OnEnable to OnDisable.
  bool IsActiveAndEnabled() const { return live; }
  /// Rises with every component made: the order of the calls within a phase.
  uint64_t CreationOrder() const { return serial; }

  /// Takes this component, not its object, away at the end of the frame.
  void Destroy();

  /// Runs the routine up to its first wait. It ends when the object is deactivated; on an inactive one it never starts.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  /// Stops all of this component's routines of that name.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  /// Calls back after that much game time, in a later frame, unless the component is destroyed first.
  RoutineHandle InvokeAfter(float gameSeconds, std::function<void()> callback);
  /// Drops all of this component's delayed calls.
  void CancelInvokes();

 protected:
  /// When the object first becomes active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Before its first enabled frame.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after OnCreate. Refs to what is destroyed together with it are still good here.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}

  /// The object's layer changed.
  virtual void OnLayerChanged() {}
  /// The object or one of its ancestors got another parent.
  virtual void OnParentChanged() {}

 public:
  // What other parts of the engine deliver, through Broadcast. Disabled components get these too.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter3D(const Collision3D&) {}
  virtual void OnCollisionStay3D(const Collision3D&) {}
  virtual void OnCollisionExit3D(const Collision3D&) {}
  virtual void OnTriggerEnter3D(Collider3D& /*other*/) {}
  virtual void OnTriggerStay3D(Collider3D& /*other*/) {}
  virtual void OnTriggerExit3D(Collider3D& /*other*/) {}
  /// A plugin's message to this object's name (see Messages).
  virtual void OnNativeMessage(std::string_view /*method*/, const std::string& /*text*/) {}

 private:
  friend class Lifecycle;
  friend class SceneObject;

  enum Phase : uint8_t { PhysicsPhase, FramePhase, LateFramePhase, PhaseCount };

  // A component that does not override a phase's call reports so once, and is dropped from that phase's list.
  virtual void OnPhysicsStep() { idleIn[PhysicsPhase] = true; }
  virtual void OnFrame() { idleIn[FramePhase] = true; }
  virtual void OnLateFrame() { idleIn[LateFramePhase] = true; }

  SceneObject* object = nullptr;
  uint64_t serial = 0;
  bool enabled = true;
  bool held = false;  ///< Its scene or template is still being built.
  bool created = false;
  bool live = false;
  bool started = false;
  bool dying = false;
  bool idleIn[PhaseCount] = {};
  /// Whether it is in that phase's list. One that is not live leaves the lists, and comes back when it is live again.
  bool listedIn[PhaseCount] = {true, true, true};
};

/// Makes the call on each created component of an active object. An exception in one is logged and the rest go on.
void Broadcast(SceneObject& object, const std::function<void(Component&)>& call);

}  // namespace engine
