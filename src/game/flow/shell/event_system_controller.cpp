/*
 * Gives access to the one controller, creating it on demand, and tells listeners about each switch
 * it passes to the event system.
 */
#include "game/flow/shell/event_system_controller.h"

#include "engine/ui/event_system.h"

namespace game {

using namespace engine;

EventSystemController* EventSystemController::Instance() {
  if (!SceneSingleton::Instance()) {
    // With no event system in the scene nothing is added, so callers can get null.
    if (auto* eventSystem = Scenes::Find<ui::EventSystem>())
      instance = eventSystem->Object().Add<EventSystemController>();
  }
  return instance;
}

void EventSystemController::SetEventSystem(bool state) {
  ui::EventSystem* eventSystem = Get<ui::EventSystem>();
  if (!eventSystem) return;
  eventSystem->SetEnabled(state);
  EventSystemStateChanged.Raise(state);
}

}  // namespace game
