#pragma once

#include <memory>
#include <optional>

#include "engine/physics3d/physics_material_3d.h"
#include "engine/scene/component.h"

class btCollisionShape;

namespace engine {

class Rigidbody3D;
namespace physics3d {
class Fixture;
}

/// A solid shape or a trigger volume. It belongs to the nearest body on its object or above it, or else to the static
/// world, and follows its transform's place and scale. Scaled to nothing or moved far out of the world, it is inert.
/// Triggers are reported when at least one of the two colliders has a body, at any speed.
class Collider3D : public Component {
 public:
  ~Collider3D() override;

  bool IsTrigger() const { return trigger; }
  /// A change starts its contacts afresh: whatever it still overlaps is entered again.
  void SetTrigger(bool value);

  const std::optional<PhysicsMaterial3D>& Material() const { return material; }
  void SetMaterial(std::optional<PhysicsMaterial3D> value) { material = value; }

  /// None for a collider of the static world.
  Rigidbody3D* AttachedBody() const;

  /// For the engine: its counterpart in the simulation.
  physics3d::Fixture& Simulated() const { return *fixture; }

 protected:
  explicit Collider3D(Vec3 center = {});

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class physics3d::Fixture;

  /// Its shape at that scale; none when nothing is left of it.
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale, bool onDynamicBody) const = 0;

  void OnLayerChanged() override;
  void OnParentChanged() override;

  Vec3 center;
  bool trigger = false;
  std::optional<PhysicsMaterial3D> material;
  std::unique_ptr<physics3d::Fixture> fixture;
};

}  // namespace engine
