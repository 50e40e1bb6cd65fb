#pragma once

#include "engine/physics3d/rigidbody_3d.h"

namespace game {

/// A prop car that is pushed along until it runs into the player's car, another traffic car or a marked obstacle.
class TrafficCar : public engine::Component {
 public:
  bool IsDriving() const { return isActive; }

  bool startWithGameplay = true;  ///< Otherwise it drives from its creation.
  bool endWithGameplay = false;
  /// The push is given once a frame, and is drawn once from between these two.
  engine::Vec3 worldAccelerationStartValue{0, 0, 50}, worldAccelerationEndValue{0, 0, 200};
  engine::ForceMode forceMode = engine::ForceMode::Impulse;
  float collisionForceMultieplier = 250;  ///< Newtons of the shove for each metre to the point of impact.

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnCollisionEnter3D(const engine::Collision3D& hit) override;

  void GameStarted() { isActive |= startWithGameplay; }
  void GameStoped() { isActive &= !endWithGameplay; }

  engine::Ref<engine::Rigidbody3D> rigid;
  engine::Vec3 accelaration;
  bool isActive = false;
  bool collisionDetected = false;
};

}  // namespace game
