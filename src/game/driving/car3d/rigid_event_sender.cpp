/*
 * Turns one collision into one event for each distinct collider, taken from both sides of its
 * contacts, and sends nothing while the shared switch is off.
 */
#include "game/driving/car3d/rigid_event_sender.h"

#include "engine/physics3d/collision_3d.h"

namespace game {

void RigidEventSender::Forward(const engine::Collision3D& hit, const CollisionDelegate& event) {
  if (!AllowSendEvents) return;
  collisionColliders.clear();
  for (const engine::ContactPoint3D& contact : hit.contacts) {
    for (engine::Collider3D* collider : {contact.otherCollider, contact.thisCollider}) {
      // Four contacts between the same two colliders give two events, not eight.
      if (collider && std::ranges::count(collisionColliders, collider) == 0) collisionColliders.push_back(collider);
    }
  }
  for (engine::Collider3D* collider : collisionColliders) event.Raise(*collider);
}

}  // namespace game
