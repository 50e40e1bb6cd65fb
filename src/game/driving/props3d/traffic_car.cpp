/*
 * Pushes its body once a frame while isActive is set. The gameplay events change that flag as the
 * two options allow, and a collision that counts clears it.
 */
#include "game/driving/props3d/traffic_car.h"

#include "engine/math/random.h"
#include "engine/physics3d/collision_3d.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/driving/props3d/traffic_collision_trigger.h"
#include "game/flow/game_manager.h"

namespace game {

using namespace engine;

void TrafficCar::OnCreate() {
  rigid = Object().GetInChildren<Rigidbody3D>();
  if (!rigid) return Destroy();
  // One random value serves all three axes, so the push lies on the line between the two vectors:
  // with the defaults, 0.5 gives 125 along z.
  accelaration = Lerp(worldAccelerationStartValue, worldAccelerationEndValue, Random::Value());
  isActive = !startWithGameplay;
  GameManager::Instance()->OnGameplayStart.Add(this, &TrafficCar::GameStarted);
  GameManager::Instance()->OnGameplayStop.Add(this, &TrafficCar::GameStoped);
}

void TrafficCar::OnFrame() {
  if (isActive) rigid->AddForce(accelaration, forceMode);
}

void TrafficCar::OnCollisionEnter3D(const Collision3D& hit) {
  if (!isActive) return;
  const SceneObject& other = *hit.other;
  collisionDetected |= other.Get<TrafficCollisionTrigger>() || other.Get<TrafficCar>() || other.Get<RearWheelDrive>();
  if (!collisionDetected) return;
  isActive = false;
  // Frees the body first, since a frozen axis would swallow its part of the shove.
  rigid->SetConstraints(Rigidbody3D::None);
  rigid->AddForce((hit.contacts.front().point - Trans().Position()) * collisionForceMultieplier);
}

}  // namespace game
