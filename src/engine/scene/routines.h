#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/routine.h"

namespace engine {

class Component;
class SceneObject;

/// The engine's list of running routines and delayed calls. Game code goes through Component.
class Routines {
 public:
  /// A delayed call differs from a routine in that it outlasts its object's deactivation.
  enum class Kind { Routine, DelayedCall };

  static RoutineHandle Start(Component& owner, Routine routine, Kind kind, std::string_view name = {});
  static void Stop(const Component& owner, Kind kind, std::optional<std::string_view> name = {});
  static void StopOnInactiveObjects();

  static void ResumeAfterPhysicsStep();
  static void ResumeInFrame();
  static void ResumeAtEndOfFrame();
  /// Frees those that ended or lost their owner. Must come before the owners' memory is freed.
  static void Sweep();

 private:
  static void Resume(RoutineRun& run);
  static void ResumeWhere(bool (*isDue)(const RoutineRun&));
};

}  // namespace engine
