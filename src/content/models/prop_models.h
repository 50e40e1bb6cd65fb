#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {
class Mesh;
}

namespace content {

/// The props and scenery of the 3D levels, each one mesh for `Material::Lit`, built on first use and kept.
/// They are in metres. What stands has its origin at its base and what floats at its centre; what drives or flies heads
/// along +z, and what is to be read faces -z, towards the oncoming car.
class PropModels {
 public:
  using MeshPtr = std::shared_ptr<const engine::Mesh>;

  /// Null for an unknown kind. Variants differ in shape or colour; any number is good, and wraps round.
  static MeshPtr Find(std::string_view kind, int variant = 0);
  static int VariantCount(std::string_view kind);
  static std::vector<std::string_view> Kinds();

  // Made to measure, and not kept.
  /// A board on posts that reads "250 m".
  static MeshPtr DistanceBoard(int metres);
  /// A gantry over the track, with that clear width and height, showing one to three stars or, for 0, a chequered
  /// banner.
  static MeshPtr Gate(float width, float height, int stars, engine::Color color);
};

}  // namespace content
