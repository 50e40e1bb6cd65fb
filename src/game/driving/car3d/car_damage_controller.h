#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics3d/physics_material_3d.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
class WheelCollider;
}  // namespace engine

namespace game {

class CarPart;

/// Dents the 3D car where it is hit, shrinks its colliders with the dents, and takes its wheels off.
/// It sits on a child of the car's root, above the hull's colliders and the loose parts.
class CarDamageController : public engine::Component {
 public:
  /// More blend shapes that follow a zone's dent.
  struct ClassBlendID {
    void SetBlend(engine::MeshRenderer& mesh, float weight) const;

    std::vector<int> blendID;
  };

  /// One side of the car.
  struct Zone {
    engine::Ref<engine::MeshRenderer> blendedMesh;
    int blendedMeshID = 0;  ///< The blend shape of its dent.
    ClassBlendID blendedMeshAdditionalIDs;
    engine::Vec3 blendDirection;  ///< The way that a blow on this side pushes, in the car's frame.
    float blendForceMultiplier = 1;
    engine::Ref<engine::Transform> collidersTrans;
    engine::Vec3 colliderMinScale{1};  ///< Of `collidersTrans`, when fully dented.
  };
  /// The places in `zones` that lose more than their shape.
  static constexpr size_t FrontZone = 0, RearZone = 2;

  struct AdditionalWheelEvents {
    // Only the first two wheels of an end have an event.
    void OnFrontWheel(size_t index) const;
    void OnRearWheel(size_t index) const;

    engine::Event<> FrontFirstWheelEvent, FrontSecondWheelEvent, RearFirstWheelEvent, RearSecondWheelEvent;
  };

  /// Dents the zones that a collision with this relative velocity pushes in.
  void AddCollisionVector(engine::Vec3 relativeVelocity);
  // The hull becomes solid, or a set of triggers.
  void EnableColliders() { SetHullTriggers(false); }
  void DisableColliders() { SetHullTriggers(true); }
  /// Ends the hull's slipperiness and lets parts fall off.
  void EnableCollislions();

  /// With the mesh, the blend shape and its new weight, 0..2.5.
  static inline engine::Event<engine::MeshRenderer&, int, float> DamageChangedEvent;
  /// With the wheel collider's name.
  engine::Event<const std::string&> WheelDetachEvent;
  AdditionalWheelEvents additionalWheelEvents;

  std::vector<Zone> zones;
  bool useAdditionalBlendID = false;
  float collisionForceFactor = 0.0075f;  ///< Dent for each metre a second.
  float collisionBlendInterval = 0.33f;  ///< Least game seconds between two dents.
  engine::PhysicsMaterial3D iceMaterial;
  std::vector<engine::Ref<engine::WheelCollider>> frontWheelColliders, rearWheelColliders;
  /// The dent above which that end loses a wheel; at one and a half times as much it loses all.
  float frontWheelDetachFactor = 1, rearWheelDetachFactor = 1;
  std::vector<engine::Ref<engine::SceneObject>> headlights;

 private:
  /// Keeps a collider's own material while it wears the ice.
  struct PhysicMaterialHelper {
    void SetPhysicMaterialEnabled(bool value);

    engine::Ref<engine::Collider3D> collider;
    std::optional<engine::PhysicsMaterial3D> material;
    bool PhysicMaterialEnabled = false;
  };

  void OnCreate() override;

  void SetHullTriggers(bool triggers);
  /// Returns the zone's new weight.
  float Dent(size_t index, float strength);
  void SwitchHeadlightsOff();
  void ShedWheels(bool front, float weight);
  void DetachWheel(bool front, size_t index);

  std::vector<engine::Vec3> colliderMaxScale;
  std::vector<engine::Ref<CarPart>> carParts;
  std::vector<PhysicMaterialHelper> physicMaterials;
  std::vector<engine::Ref<engine::Collider3D>> bodyColliders;
  float allowNextCollisionBlendTime = 0;
  bool checkHeadlights = true;
};

}  // namespace game
