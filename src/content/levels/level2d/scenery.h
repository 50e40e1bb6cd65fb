#pragma once

namespace engine {
class SceneObject;
}

namespace content {

struct Look;
struct Track;

/// Adds what the car never touches: the sky, the backdrop's layers and what grows along the track.
/// It is the same on every load.
void AddScenery(engine::SceneObject& level, const Look& look, const Track& track);

}  // namespace content
