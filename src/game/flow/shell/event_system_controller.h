#pragma once

#include "game/flow/scene_singleton.h"

namespace game {

/// Switches the interface's input off and on. It sits on the event system's object.
class EventSystemController : public Utils::SceneSingleton<EventSystemController> {
 public:
  /// Adds one to the event system's object when there is none yet.
  static EventSystemController* Instance();

  void SetEventSystem(bool state);

  engine::Event<bool> EventSystemStateChanged;
};

}  // namespace game
