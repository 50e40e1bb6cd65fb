#pragma once

namespace engine {
class Camera;
}

namespace content {

struct CarDescription;

/// Lights the car that stands at the origin of the camera's parent, and frames it from `bearing` degrees to the right
/// of its nose. At a `margin` of 1 it about fills a picture of 3:2.
void AimAtShowpiece(engine::Camera& camera, const CarDescription& car, float bearing, float margin);

}  // namespace content
