/*
 * Holds a loose part on the car as a kinematic trigger until a dent or enough knocks free it.
 * HandleDamage and the two trigger callbacks decide when, and all lead to EnableRigid, which acts
 * once and takes the dependent parts along.
 */
#include "game/driving/car3d/car_part.h"

#include "engine/math/random.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/car3d/car_damage_controller.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/driving/layers.h"

namespace game {

using namespace engine;

void CarPart::OnCreate() {
  rigid = Get<Rigidbody3D>();
  rigid->SetKinematic(true);
  meshCollider = Get<MeshCollider3D>();
  meshCollider->SetTrigger(true);
  carRigid = Object().GetInParents<RearWheelDrive>()->Get<Rigidbody3D>();
  collisionCounter = Random::Range(minCollisionCounter, minCollisionCounter + 4);
  CarDamageController::DamageChangedEvent.Add(this, &CarPart::HandleDamage);
}

void CarPart::HandleDamage(MeshRenderer& mesh, int blendID, float weight) {
  if (!dependentBlendMesh || !CanFall() || weight <= fallOffTrigger) return;
  if (dependentBlendMeshID == AnyDent || (&mesh == dependentBlendMesh && blendID == dependentBlendMeshID))
    EnableRigid();
}

bool CarPart::IsKnockedBy(const Collider3D& other) const {
  return CanFall() && !other.IsTrigger() && other.Object().Layer() != layers::Car;
}

void CarPart::OnTriggerEnter3D(Collider3D& other) {
  // Only real knocks reach the decrement. A counter of 2 lets two pass and falls on the third.
  if (IsKnockedBy(other) && collisionCounter-- <= 0) EnableRigid();
}

void CarPart::OnTriggerStay3D(Collider3D& other) {
  // AnyDent is no blend shape index, so there is no weight to read for it.
  if (!IsKnockedBy(other) || !dependentBlendMesh || dependentBlendMeshID == AnyDent) return;
  if (dependentBlendMesh->BlendShapeWeight(dependentBlendMeshID) / FullBlendWeight > fallOffTrigger) EnableRigid();
}

void CarPart::EnableRigid() {
  // Set before the dependent parts are visited, so parts that name each other do not call back and
  // forth forever.
  if (std::exchange(fallen, true)) return;
  if (disableOnFallOff) {
    Object().SetActive(false);
  } else {
    Object().SetParent(nullptr);
    rigid->SetKinematic(false);
    rigid->interpolation = Rigidbody3D::Interpolation::Extrapolate;
    meshCollider->SetTrigger(false);
    // At 20 m/s the part leaves with 18 to 22, so it drifts away from the car instead of stopping
    // dead.
    rigid->SetVelocity(carRigid->Velocity() * Random::Range(0.9f, 1.1f));
    rigid->SetAngularVelocity(carRigid->AngularVelocity() * Random::Range(0.9f, 1.1f));
  }
  for (const auto& part : dependentCarParts) part->EnableRigid();
  FallOffEvent.Raise();
}

}  // namespace game
