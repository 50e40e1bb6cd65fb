/*
 * Gathers its pieces on creation and holds them until a collider that can smash enters the
 * trigger. HitTarget then frees the pieces, blasts the bodies nearby and passes the same hit on to
 * the related obstacles, which stay silent.
 */
#include "game/driving/props3d/level_shatter_obstacle.h"

#include "engine/math/random.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "engine/physics3d/shape_colliders.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/driving/props3d/smashing.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/progression/scoring/points_manager.h"

namespace game {

using namespace engine;

void LevelShatterObstacle::OnCreate() {
  if (!shatterParent) shatterParent = Object();
  collider = Get<Collider3D>();
  for (const SceneObject* child : shatterParent->Children()) {
    pieces.push_back({child->Get<Rigidbody3D>(), child->Get<MeshCollider3D>()});
  }
  // Must be read before the next line fills the list: without children the obstacle's own collider
  // is the piece's collider, and has to stay enabled.
  disableMainCollider = !pieces.empty();
  if (pieces.empty()) pieces.push_back({Get<Rigidbody3D>(), collider});
  if (wholeObject) wholeObject->SetActive(true);
  shatterParent->SetActive(!wholeObject);
}

void LevelShatterObstacle::OnTriggerEnter3D(Collider3D& other) {
  if (!isTriggered && smashing::CanSmash(other)) {
    HitTarget(smashing::SmashingBody(other), RearWheelDrive::Of(other), false);
  }
}

void LevelShatterObstacle::HitTarget(Rigidbody3D* hitRigid, RearWheelDrive* rwd, bool itsRelatedObject) {
  // The flag goes up before the related obstacles are called, so two that list each other do not
  // call back and forth for ever.
  if (std::exchange(isTriggered, true) || !hitRigid) return;
  if (disableMainCollider) collider->SetEnabled(false);
  if (!itsRelatedObject) Announce(hitRigid->Position());
  if (wholeObject) {
    wholeObject->SetActive(false);
    shatterParent->SetActive(true);
  }
  for (const Piece& piece : pieces) {
    piece.rigid->SetKinematic(false);
    piece.collider->SetTrigger(false);
  }
  // Comes after the pieces have stopped being kinematic, since a kinematic body does not react to
  // forces.
  smashing::Blast(*hitRigid, explosionForce, explosionRadius);
  for (const auto& related : relatedShatterObjects) related->HitTarget(hitRigid, rwd, true);
  OnTriggered.Raise();
}

void LevelShatterObstacle::Announce(Vec3 position) const {
  if (addPointsOnHit) PointsManager::Instance()->ShowHitNotification(position);
  if (clipsOnTrigger.empty()) return;
  const auto clip = clipsOnTrigger[Random::Range(0, static_cast<int>(clipsOnTrigger.size()))];
  const float volume = Random::Range(clipsSoundRandom.x, clipsSoundRandom.y);
  SfxManager::Instance()->PlaySound(clip, volume, Random::Range(clipsPitchRandom.x, clipsPitchRandom.y), 0, false);
}

}  // namespace game
