#pragma once

#include "content/models/mesh_builder.h"

namespace content {

struct CarDescription;

/// The meshes that go with every car; `CarModel` says how each is placed.
namespace car_accessories {

MeshBuilder Wheel(const CarDescription& car);
MeshBuilder Shadow(const engine::Bounds& body);
MeshBuilder HeadlightBeams(const engine::Bounds& headlights);
MeshBuilder BoostFlame(bool electric);

}  // namespace car_accessories
}  // namespace content
