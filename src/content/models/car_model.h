#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/bounds.h"

namespace engine {
class Mesh;
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace content {

struct CarDescription;

/// The meshes of a 3D car, in the space of its description: from the ground midway between the axles, z forward.
struct CarModel {
  using MeshPtr = std::shared_ptr<const engine::Mesh>;

  /// The blend shapes of the body, of the lights and of every part.
  enum Dent { FrontDent, LeftDent, RearDent, RightDent, RoofDent, DentCount };

  /// A piece that can come off. The body has a hole, or looks whole, without it.
  struct Part {
    enum class Kind { Bonnet, Door, Boot, Bumper, Accessory };

    std::string name;
    Kind kind = Kind::Accessory;
    Dent dent = RoofDent;   ///< The one that it sits on.
    engine::Vec3 position;  ///< Of its centre, which is the origin of its mesh.
    MeshPtr mesh;
  };

  /// Built on first use and kept.
  static const CarModel& Of(const CarDescription& car);
  /// Adds a renderer with the paint and glass that the body and the parts are drawn in.
  static engine::MeshRenderer& AddCoachwork(engine::SceneObject& object, MeshPtr mesh);
  /// Adds the whole car below `parent`, for looking at only.
  void AddShowpiece(engine::SceneObject& parent) const;

  MeshPtr body;
  std::vector<Part> parts;
  MeshPtr headlights;   ///< The lit lenses, over dark ones on the body; for `Material::Unlit`.
  MeshPtr brakeLights;  ///< White; for a copy of `Material::Unlit` coloured dark red.
  /// Centred, with its axle along x and alike on both sides; for `Material::Lit`.
  MeshPtr wheel;
  std::vector<engine::Vec3> wheelCentres;
  /// Null but for the aeroplane. It spins about z at `propellerPosition`; for `Material::Lit`.
  MeshPtr propeller;
  engine::Vec3 propellerPosition;

  MeshPtr shadow;          ///< Flat, in the x-z plane round the origin; for `Material::Transparent`.
  MeshPtr headlightBeams;  ///< In the car's space; for `Material::Additive`.
  MeshPtr boostFlame;      ///< From the origin backwards along -z, for each exhaust; for `Material::Transparent`.
  std::vector<engine::Vec3> exhausts;

  engine::Bounds lowerBody;  ///< Up to the windows, bumpers included.
  engine::Bounds cabin;
};

}  // namespace content
