/*
 * Turns the relative velocity of a collision into dents and lost parts. AddCollisionVector brings
 * the blow into the car's frame, Dent deepens each zone that it pushes hard enough, and dents at
 * the front and rear zones go on to the headlights and wheels. DamageChangedEvent carries each new
 * weight to listeners such as the loose parts. OnCreate has to come first, since it fills the
 * lists that the other methods walk or index, and it leaves the component and the parts disabled
 * until EnableCollislions.
 */
#include "game/driving/car3d/car_damage_controller.h"

#include "engine/math/random.h"
#include "engine/physics3d/physics_3d.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/physics3d/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/car3d/car_part.h"
#include "game/driving/layers.h"

namespace game {

using namespace engine;

namespace {

constexpr float LightestBlow = 0.1f;
constexpr float DeepestDent = 2.5f;
constexpr float AllWheelsFactor = 1.5f;

}  // namespace

void CarDamageController::ClassBlendID::SetBlend(MeshRenderer& mesh, float weight) const {
  for (const int id : blendID) mesh.SetBlendShapeWeight(id, weight);
}

void CarDamageController::AdditionalWheelEvents::OnFrontWheel(size_t index) const {
  if (index < 2) (index == 0 ? FrontFirstWheelEvent : FrontSecondWheelEvent).Raise();
}

void CarDamageController::AdditionalWheelEvents::OnRearWheel(size_t index) const {
  if (index < 2) (index == 0 ? RearFirstWheelEvent : RearSecondWheelEvent).Raise();
}

void CarDamageController::PhysicMaterialHelper::SetPhysicMaterialEnabled(bool value) {
  // The flag starts false, which matches the ice that OnCreate puts on, so the first call with
  // true restores the collider's own material and repeats do nothing.
  if (std::exchange(PhysicMaterialEnabled, value) != value) collider->SetMaterial(value ? material : std::nullopt);
}

void CarDamageController::OnCreate() {
  for (CarPart* part : Object().GetAllInChildren<CarPart>()) {
    carParts.push_back(part);
    // A disabled part ignores dents and knocks, so nothing drops off before EnableCollislions.
    part->SetEnabled(false);
  }
  for (Collider3D* collider : Object().GetAllInChildren<Collider3D>()) {
    // Skipped colliders keep what they wear; only those recorded here get a material back later.
    if (collider->IsTrigger() || collider->Object().Layer() != layers::Car || !collider->Material()) continue;
    physicMaterials.push_back({collider, collider->Material()});
    collider->SetMaterial(iceMaterial);
  }
  for (const Zone& zone : zones) {
    colliderMaxScale.push_back(zone.collidersTrans->LocalScale());
    for (Collider3D* collider : zone.collidersTrans->Object().GetAllInChildren<Collider3D>()) {
      // Pairs each new collider with all earlier ones, so the hull's colliders, which can overlap,
      // never push each other: three of them give 1-2, 1-3 and 2-3.
      for (const auto& earlier : bodyColliders) Physics3D::IgnoreCollision(*earlier, *collider);
      bodyColliders.push_back(collider);
    }
  }
  SetEnabled(false);
}

void CarDamageController::SetHullTriggers(bool triggers) {
  for (const auto& collider : bodyColliders) collider->SetTrigger(triggers);
}

void CarDamageController::EnableCollislions() {
  for (PhysicMaterialHelper& helper : physicMaterials) helper.SetPhysicMaterialEnabled(true);
  for (const auto& part : carParts) part->SetEnabled(true);
  SetEnabled(true);
}

void CarDamageController::AddCollisionVector(Vec3 relativeVelocity) {
  // A blow inside the interval is dropped, not saved up. The wait restarts even when the accepted
  // blow is too light to dent any zone.
  if (Time::Now() < allowNextCollisionBlendTime) return;
  allowNextCollisionBlendTime = Time::Now() + collisionBlendInterval;

  const Transform& car = *Trans().Parent();
  // With the default factor, a unit blendDirection and a car of scale 1, 20 m/s straight along
  // that direction gives a strength of 0.15, and 10 m/s gives 0.075, which is below LightestBlow.
  const Vec3 blow = car.InverseTransformDirection(relativeVelocity * collisionForceFactor) / car.WorldScale();
  for (size_t i = 0; i < zones.size(); ++i) {
    const float strength = Dot(zones[i].blendDirection, blow);
    if (strength < LightestBlow) continue;
    const float weight = Dent(i, strength);
    if (i == FrontZone) SwitchHeadlightsOff();
    if (i == FrontZone || i == RearZone) ShedWheels(i == FrontZone, weight);
  }
}

float CarDamageController::Dent(size_t index, float strength) {
  const Zone& zone = zones[index];
  MeshRenderer& mesh = *zone.blendedMesh;
  // Weights are fractions here and a hundred times that in the mesh. A stored 80 reads as 0.8; a
  // blow of 0.5 with multiplier 1 makes it 1.3, stored as 130.
  const float before = mesh.BlendShapeWeight(zone.blendedMeshID) / FullBlendWeight;
  const float weight = std::min(before + strength * zone.blendForceMultiplier, DeepestDent);
  mesh.SetBlendShapeWeight(zone.blendedMeshID, weight * FullBlendWeight);
  if (useAdditionalBlendID) zone.blendedMeshAdditionalIDs.SetBlend(mesh, weight * FullBlendWeight);
  zone.collidersTrans->SetLocalScale(Lerp(colliderMaxScale[index], zone.colliderMinScale, weight));
  DamageChangedEvent.Raise(mesh, zone.blendedMeshID, weight);
  return weight;
}

void CarDamageController::SwitchHeadlightsOff() {
  // The lights go out once; later front dents return here.
  if (!std::exchange(checkHeadlights, false)) return;
  for (const auto& light : headlights) light->SetActive(false);
}

void CarDamageController::ShedWheels(bool front, float weight) {
  const auto& wheels = front ? frontWheelColliders : rearWheelColliders;
  const float threshold = front ? frontWheelDetachFactor : rearWheelDetachFactor;
  std::vector<size_t> attached;
  for (size_t i = 0; i < wheels.size(); ++i) {
    // A disabled wheel collider marks a wheel that is already off, so the random pick below falls
    // only on wheels still there.
    if (wheels[i]->Enabled()) attached.push_back(i);
  }
  // With a threshold of 1, a weight of 1.2 takes one wheel and 1.6 takes all that remain. As Dent
  // stops at 2.5, a threshold of 2.5 or more keeps every wheel on.
  if (weight > AllWheelsFactor * threshold) {
    for (const size_t index : attached) DetachWheel(front, index);
  } else if (weight > threshold && !attached.empty()) {
    DetachWheel(front, attached[Random::Range(0, static_cast<int>(attached.size()))]);
  }
}

void CarDamageController::DetachWheel(bool front, size_t index) {
  WheelCollider& wheel = *(front ? frontWheelColliders : rearWheelColliders)[index];
  wheel.SetEnabled(false);
  // Without a second child there is no visual to throw off: the wheel stops working, but no event
  // is raised.
  if (wheel.Object().Children().size() < 2) return;

  SceneObject& visual = *wheel.Object().Children()[1];
  if (auto* collider = visual.Get<MeshCollider3D>()) collider->SetEnabled(true);
  if (auto* body = visual.Get<Rigidbody3D>()) body->SetKinematic(false);
  // Off the car's hierarchy, the visual no longer follows the car and moves as a body of its own.
  visual.SetParent(nullptr);
  visual.SetLayer(DefaultLayer);
  front ? additionalWheelEvents.OnFrontWheel(index) : additionalWheelEvents.OnRearWheel(index);
  WheelDetachEvent.Raise(wheel.Object().Name());
}

}  // namespace game
