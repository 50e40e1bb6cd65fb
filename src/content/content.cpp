#include "content/content.h"

#include "content/main_scene.h"
#include "engine/scene/scenes.h"

namespace content {

void RegisterContent() { engine::Scenes::Register("Main", BuildMainScene); }

}  // namespace content
