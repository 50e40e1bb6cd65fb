#include "app/application.h"

#include "app/registry.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace app {

Application::Application() {
  RegisterEverything();
  engine::Scenes::Load("Main");
}

Application::~Application() { engine::Engine::Shutdown(); }

}  // namespace app
