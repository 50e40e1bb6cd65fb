#pragma once

#include <memory>
#include <vector>

#include "content/models/mesh_builder.h"
#include "engine/data/data.h"

namespace engine {
class RandomStream;
}

namespace content {

struct Landscape;

/// Where one prop or piece of scenery goes, and which model it is.
struct Placement {
  Pose pose;
  std::shared_ptr<const engine::Mesh> mesh;  ///< None for an entry without a "model".
};

/// The places that an entry of a level or a look asks for: one, a row or a scattering. They stand on the ground or the
/// track unless the entry lifts them, and keep out of the water unless it wants them there.
std::vector<Placement> ReadPlacements(const engine::Data& entry, const Landscape& land, engine::RandomStream& dice);

/// The model named in that field; the variant wraps round.
std::shared_ptr<const engine::Mesh> ReadModel(const engine::Data& name, int variant = 0);
/// A number, or [least, most]; both ends are the fallback when the key is absent.
Vec2 ReadRange(const engine::Data& entry, std::string_view key, float fallback);

}  // namespace content
