/*
 * Holds a prop as a kinematic trigger until a touch releases it, then makes it a solid, moving
 * body. The 3D and 2D paths run alike: the trigger handler filters the touch, the release gives
 * the body its share of the car's motion, and Disarm spreads it to related props. Being enabled is
 * the state they share, and a release needs it.
 */
#include "game/driving/props/kinematic_rigid.h"

#include "engine/math/random.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics3d/physics_3d.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/driving/layers.h"
#include "game/driving/props3d/affect_on_kinematic_rigids.h"
#include "game/flow/feedback/sfx_manager.h"

using namespace engine;

namespace game {
namespace {

float ShareOfCarSpeed() { return Random::Range(0.5f, 0.75f); }
float ShareOfCarSpin() { return Random::Range(0.15f, 0.3f); }

/// Holds the body still; false without both a body and a collider.
bool Arm(auto* body, auto* collider) {
  if (body) body->SetKinematic(true);
  if (collider) collider->SetTrigger(true);
  return body && collider;
}

}  // namespace

void KinematicRigid::OnStart() {
  const bool is3D = Arm(Get<Rigidbody3D>(), Get<Collider3D>());
  const bool is2D = Arm(Get<Body2D>(), Get<Collider2D>());
  // A prop without a complete pair of body and collider is disabled here, and later release calls
  // on it return at once.
  SetEnabled(is3D || is2D);
}

void KinematicRigid::OnTriggerEnter3D(Collider3D& other) {
  if (!Enabled()) return;
  if (AffectOnKinematicRigids::IsOn(other)) return EnableRigid();
  // Pairs with unmarked colliders stay ignored, so the prop will not collide with them after its
  // release either.
  if (auto* collider = Get<Collider3D>()) Physics3D::IgnoreCollision(*collider, other);
}

void KinematicRigid::EnableRigid() {
  Rigidbody3D* body = Get<Rigidbody3D>();
  Collider3D* collider = Get<Collider3D>();
  if (!Enabled() || !body || !collider) return;
  body->SetKinematic(false);
  collider->SetTrigger(false);
  if (addCarVelocity) {
    // At a car speed of 20 the prop leaves at 10 to 15. Speed and spin draw their shares
    // separately.
    body->SetVelocity(RearWheelDrive::Velocity() * ShareOfCarSpeed());
    body->SetAngularVelocity(RearWheelDrive::AngularVelocity() * ShareOfCarSpin());
  }
  if (playSound) {
    const float pitch = Random::Range(0.85f, 1.15f);
    SfxManager::Instance()->PlaySound(ClipType::szlabanCrack, 1, pitch,
                                      Random::Range(playSoundDelay.x, playSoundDelay.y));
  }
  Disarm(&KinematicRigid::EnableRigid);
}

void KinematicRigid::OnTriggerEnter2D(Collider2D& other) {
  if (!Enabled()) return;
  const int layer = other.Object().Layer();
  if (layers::IsCar2D(layer)) return EnableRigid2D();
  // Ground is normally not ignored, because the released prop has to land on it.
  if (layer != layers::Ground2D || ignoreGroundCollisions) Get<Collider2D>()->IgnoreCollision(other);
}

void KinematicRigid::EnableRigid2D() {
  Body2D* body = Get<Body2D>();
  Collider2D* collider = Get<Collider2D>();
  if (!Enabled() || !body || !collider) return;
  body->SetKinematic(false);
  collider->SetTrigger(false);
  if (addCarVelocity) {
    body->SetVelocity(CarController::Velocity() * ShareOfCarSpeed());
    body->SetAngularVelocity(CarController::AngularVelocity() * ShareOfCarSpin());
  }
  if (playSound) SfxManager::Instance()->PlaySound(SfxManager::ClipType::szlabanCrack);
  Disarm(&KinematicRigid::EnableRigid2D);
}

// The pointer carries the 3D or 2D release on, so a related prop of the other kind stays as it is.
void KinematicRigid::Disarm(void (KinematicRigid::*release)()) {
  TriggerEnterEvent.Raise();
  // Must come before the loop: if two props list each other, the call back finds the first
  // disabled and returns instead of recursing without end.
  SetEnabled(false);
  for (KinematicRigid* related : relatedKinematics) {
    if (related) (related->*release)();
  }
}

}  // namespace game
