#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
class Rigidbody3D;
}  // namespace engine

namespace game {

/// The blend shape weight of a dent of depth 1.
inline constexpr float FullBlendWeight = 100;

/// A door, bonnet or the like of the 3D car. While enabled, it falls off after enough knocks or a deep enough dent.
class CarPart : public engine::Component {
 public:
  enum class CarPartEnum { CUSTOM, MASK, DOOR_FRONT, DOOR_REAR, TRUNK };
  static constexpr int AnyDent = -1;

  /// Makes it fall, with the parts that depend on it. It falls only once.
  void EnableRigid();

  CarPartEnum partType = CarPartEnum::CUSTOM;            ///< Only a label.
  int minCollisionCounter = 0;                           ///< It survives this many knocks, and up to three more.
  engine::Ref<engine::MeshRenderer> dependentBlendMesh;  ///< Optional: with the next, the dent that it sits on.
  int dependentBlendMeshID = AnyDent;
  float fallOffTrigger = 0.5f;    ///< The depth of that dent above which it falls.
  bool disableOnFallOff = false;  ///< It vanishes instead.
  std::vector<engine::Ref<CarPart>> dependentCarParts;
  engine::Event<> FallOffEvent;

 private:
  void OnCreate() override;
  void OnTriggerEnter3D(engine::Collider3D& other) override;
  void OnTriggerStay3D(engine::Collider3D& other) override;

  void HandleDamage(engine::MeshRenderer& mesh, int blendID, float weight);
  bool CanFall() const { return IsActiveAndEnabled() && !fallen; }
  bool IsKnockedBy(const engine::Collider3D& other) const;

  engine::Ref<engine::Rigidbody3D> rigid, carRigid;
  engine::Ref<engine::Collider3D> meshCollider;
  int collisionCounter = 0;
  bool fallen = false;
};

}  // namespace game
