#include "game/driving/props/kinematic_rigid.h"

#include "engine/math/random.h"
#include "engine/physics2d/collider_2d.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/layers.h"
#include "game/flow/feedback/sfx_manager.h"

using namespace engine;

namespace game {
namespace {

float ShareOfCarSpeed() { return Random::Range(0.5f, 0.75f); }
float ShareOfCarSpin() { return Random::Range(0.15f, 0.3f); }

}  // namespace

void KinematicRigid::OnStart() { SetEnabled(Arm2D()); }

bool KinematicRigid::Arm2D() {
  Body2D* body = Get<Body2D>();
  Collider2D* collider = Get<Collider2D>();
  if (body) body->SetKinematic(true);
  if (collider) collider->SetTrigger(true);
  return body && collider;
}

void KinematicRigid::OnTriggerEnter2D(Collider2D& other) {
  if (!Enabled()) return;
  const int layer = other.Object().Layer();
  if (layers::IsCar2D(layer)) return EnableRigid2D();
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

void KinematicRigid::Disarm(void (KinematicRigid::*release)()) {
  TriggerEnterEvent.Raise();
  SetEnabled(false);
  for (KinematicRigid* related : relatedKinematics) {
    if (related) (related->*release)();
  }
}

}  // namespace game
