/*
 * Lists the bodies below it once, at the start, and frees them all together on a hit.
 */
#include "game/driving/props3d/wall_controller.h"

#include "game/driving/props3d/affect_on_kinematic_rigids.h"

namespace game {

using namespace engine;

void WallController::OnStart() {
  for (Rigidbody3D* block : Object().GetAllInChildren<Rigidbody3D>()) wallRigids.push_back(block);
  // As a trigger the collider reports what enters without stopping it.
  Get<Collider3D>()->SetTrigger(true);
}

void WallController::OnTriggerEnter3D(Collider3D& other) {
  if (!AffectOnKinematicRigids::IsOn(other)) return;
  for (const auto& block : wallRigids) block->SetKinematic(false);
}

}  // namespace game
