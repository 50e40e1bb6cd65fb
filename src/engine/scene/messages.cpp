/*
 * Carries a message over to the main thread and there hands it to the named object's components.
 */
#include "engine/scene/messages.h"

#include "engine/scene/scenes.h"
#include "engine/support/console.h"
#include "engine/support/main_thread.h"

namespace engine {

void Messages::Post(std::string objectName, std::string method, std::string text) {
  MainThread::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
    // Looked up on arrival, so an object made after the posting can still receive it.
    SceneObject* receiver = Scenes::FindObject(objectName);
    if (!receiver) return Console::Warning("No object \"" + objectName + "\" is there for the message " + method);
    Broadcast(*receiver, [&](Component& component) { component.OnNativeMessage(method, text); });
  });
}

}  // namespace engine
