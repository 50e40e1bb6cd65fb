#pragma once

#include "game/flow/scene_singleton.h"

namespace engine {
class Body2D;
}

namespace game {

/// The camera rig of the 2D levels. It runs ahead of the car within the level's bounds, and the camera, its first
/// child, backs away as the car speeds up.
class CameraMove2D : public Utils::SceneSingleton<CameraMove2D> {
 public:
  enum class State { follow };

  /// Eases over to the flight distances, if there are any.
  void VehicleWasJumped();
  /// Keeps a point within the bounds that hold at the camera's present distance.
  engine::Vec2 ClampCameraPos(engine::Vec2 position) const;
  /// A point on the car's plane near the top of the view.
  engine::Vec3 UpWorldBound() const;
  /// Puts the rig on a point at once, at rest.
  void CutTo(engine::Vec2 position);

  State state = State::follow;
  /// The rig's lower bounds with the camera at depth 0, and at the depth of `cameraDistance1`.
  engine::Vec2 minBounds0, minBounds1;
  engine::Vec2 maxBounds;

  /// The camera's local position at rest and at full speed. The latter's z must not be 0.
  engine::Vec3 cameraDistance0{0, 0, -10}, cameraDistance1{0, 0, -20};
  bool useCameraDistanceAfterJump = false;
  engine::Vec3 cameraDistance0AfterJump, cameraDistance1AfterJump;
  float camDistanceSensitivity = 0;  ///< One over the full speed, in metres a second.
  float maxDeltaSpeedMagnitude = 0;  ///< The longest lead, in metres.

  float cameraMoveSpeed = 6;               ///< Per second, of the smoothed speed and the point aimed at.
  float distanceMoveSpeed = 100;           ///< Per second, of the camera's depth.
  float cameraSmoothDampMaxSpeed = 0.05f;  ///< Seconds that the rig's spring takes.

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void Aim();
  void Zoom();
  engine::Routine UpdateCameraDistanceValues();

  engine::Ref<engine::Body2D> targetRigid;
  engine::Ref<engine::Transform> camTrans;
  engine::Vec3 targetPosition;
  engine::Vec2 currentTargetSpeed;
  engine::Vec3 currentVelocityRef;
  float currentCamDistanceSensitivity = 0;
};

}  // namespace game
