/*
 * Raises the angular drag of the body above tenfold on a hit and puts it back 1.5 seconds after
 * the last one. The sender on the body reports hits on all its colliders, and each component picks
 * out its own.
 */
#include "game/driving/car3d/slow_rigidbody_rotate.h"

#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "game/driving/car3d/rigid_event_sender.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* RoutineName = "RigidSlowCoroutine";
constexpr float SlowSeconds = 1.5f;
constexpr float DragFactor = 10;

}  // namespace

void SlowRigidbodyRotate::OnCreate() {
  rigid = Object().GetInParents<Rigidbody3D>();
  collider = Get<Collider3D>();
  if (!rigid) return Destroy();
  IsRigidSlowed = false;
  defaultAngularDrag = rigid->angularDrag;
  rigid->Object().GetOrAdd<RigidEventSender>().CollisionEnterEvent.Add(this, &SlowRigidbodyRotate::HandleCollision);
}

void SlowRigidbodyRotate::OnDisable() {
  // Without a body OnCreate has given up, and there is no drag to restore.
  if (!rigid) return;
  StopRoutine(RoutineName);
  RestoreDrag();
}

void SlowRigidbodyRotate::HandleCollision(Collider3D& hitCollider) {
  if (&hitCollider != collider) return;
  // During a slow period a hit only moves the shared end: hits at 10 and 11 keep the drag up until
  // 12.5.
  TimeToEndSlowingRotate = Time::Now() + SlowSeconds;
  if (!IsRigidSlowed) StartRoutine(RigidSlowCoroutine(), RoutineName);
}

Routine SlowRigidbodyRotate::RigidSlowCoroutine() {
  IsRigidSlowed = true;
  rigid->angularDrag = defaultAngularDrag * DragFactor;
  while (Time::Now() <= TimeToEndSlowingRotate) co_await NextFrame{};
  RestoreDrag();
}

void SlowRigidbodyRotate::RestoreDrag() {
  rigid->angularDrag = defaultAngularDrag;
  IsRigidSlowed = false;
}

}  // namespace game
