#pragma once

namespace engine {
class SceneObject;
}
namespace game {
class ResultPageParticleController;
}

namespace content {

/// Confetti over all that the parent holds so far. It flies on a stage of its own and is drawn as that stage's camera
/// sees it.
game::ResultPageParticleController& BuildConfetti(engine::SceneObject& parent);

}  // namespace content
