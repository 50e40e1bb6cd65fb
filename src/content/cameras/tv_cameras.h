#pragma once

namespace engine {
class SceneObject;
}
namespace game {
class TVCamerasController;
}

namespace content {

/// Makes the TV camera, and on `owner` its controller with every angle. The caller gives that its toggle and label.
game::TVCamerasController& AddTvCameras(engine::SceneObject& owner);

}  // namespace content
