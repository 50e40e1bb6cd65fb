#include "content/main_scene.h"

#include "engine/scene/scene_object.h"

namespace content {

void BuildMainScene() { engine::SceneObject::Create("Managers"); }

}  // namespace content
