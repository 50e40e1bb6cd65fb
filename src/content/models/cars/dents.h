#pragma once

#include "engine/math/bounds.h"

namespace engine {
class Mesh;
}

namespace content {

/// Gives a mesh of a car one blend shape for each `CarModel::Dent`. A dent depends only on the place in the car, so
/// that neighbouring meshes crumple together; `origin` is where the mesh's own origin lies in the car.
void AddDents(engine::Mesh& mesh, engine::Vec3 origin, const engine::Bounds& lowerBody, float roofHeight);

}  // namespace content
