/*
 * Turns the first hit by a smashing body into shattering, a win and a blast. The zone's own
 * collider serves as the record of the hit.
 */
#include "game/progression/live_ops/live_ops_target.h"

#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "game/driving/props3d/smashing.h"
#include "game/progression/live_ops/live_ops_manager.h"

using namespace engine;

namespace game {
namespace {

constexpr float BlastForce = 3000;
constexpr float BlastRadius = 10;

}  // namespace

void LiveOpsTarget::OnTriggerEnter3D(Collider3D& other) {
  if (Rigidbody3D* hitter = smashing::SmashingBody(other)) HitTarget(*hitter);
}

void LiveOpsTarget::HitTarget(Rigidbody3D& hitter) {
  // Several of the car's colliders may arrive in one step.
  Collider3D& zone = *Get<Collider3D>();
  if (!zone.Enabled()) return;
  // Switched off before the rest, so that further contacts stop at the check above.
  zone.SetEnabled(false);
  ReleaseShards();
  LiveOpsManager::Instance()->LiveOpsSuccess();
  smashing::Blast(hitter, BlastForce, BlastRadius);
}

void LiveOpsTarget::ReleaseShards() {
  for (const SceneObject* shard : shatterParent->Children()) {
    // Forces do not move a kinematic body, so the shards must be released before the blast.
    shard->Get<Rigidbody3D>()->SetKinematic(false);
    shard->Get<Collider3D>()->SetTrigger(false);
  }
}

}  // namespace game
