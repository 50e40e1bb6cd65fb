/*
 * Creates an event system that outlives scene loads, unless the configuration turns it off, and
 * destroys it with the service; shutdown therefore allows for an empty reference.
 */
#include "framework/host/input_service.h"

#include "framework/config/config.h"
#include "framework/core/core.h"

namespace Halvory::Input {

void InputService::OnInitialize() {
  if (!Core::Config().GetDeserializedPropertyTree<InputConfig>()->createEventSystem) return;
  engine::SceneObject& object = engine::SceneObject::Create("Event System");
  object.KeepAcrossLoads();
  eventSystem = object.Add<engine::ui::EventSystem>();
}

void InputService::OnDeinitialize() {
  if (eventSystem) eventSystem->Object().Destroy();
  eventSystem = nullptr;
}

}  // namespace Halvory::Input
