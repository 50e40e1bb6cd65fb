/*
 * Registers every type before the main scene is requested, then leaves loading to the frames, and
 * shuts the engine down when the object dies.
 */
#include "app/application.h"

#include "app/registry.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "framework/core/core.h"
#include "framework/framework.h"

namespace app {

Application::Application() {
  Halvory::RuntimeInitializeBeforeLoad();
  RegisterEverything();
  engine::Engine::ScenesLoaded.AddPermanent(Halvory::Core::RuntimeInitializeOnLoad);
  engine::Scenes::Load("Main");
}

Application::~Application() { engine::Engine::Shutdown(); }

}  // namespace app
