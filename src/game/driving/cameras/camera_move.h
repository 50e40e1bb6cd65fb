#pragma once

#include "game/flow/scene_singleton.h"

namespace engine {
class Camera;
class Rigidbody3D;
}  // namespace engine

namespace game {

struct CarSettings;

/// The rig that chases the 3D car. The camera is its first child and looks straight down it, so the rig's pitch of -90
/// looks ahead and an offset along y is a distance from the car. Angles are degrees.
class CameraMove : public Utils::SceneSingleton<CameraMove> {
 public:
  enum class State { start, downhill, beforeJump, jump, landing, finish, startLiveOps, closeToTarget };

  void SetState(State camState);
  State CameraState() const { return cameraState; }
  /// Skips that share, 0..1, of the way to where its state is easing it.
  void CatchUp(float share);
  bool Shake() const { return shake; }
  void SetShake(bool value);

  // The followed car; they are set together.
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Rigidbody3D> targetRigid;
  /// Found when the component starts.
  engine::Ref<engine::Camera> cam;
  /// Where the rig goes in the finish state.
  engine::Vec3 finishTargetCameraPos;
  /// Swings behind the flying car instead of circling it.
  bool disableAutoRotation = false;

  engine::Vec3 deltaPos{0, 0, 1};  ///< Of the followed point from the car, in the world.
  /// Share of the way from the values at rest (0) to those at speed (1), for each metre a second.
  float velocityMagnitudeRotationFactor = 0.1f;
  // The camera's offsets from the rig.
  engine::Vec3 deltaVector0, deltaVector1;
  engine::Vec3 flyingAndLandingTargetDelta{0, 24, 0};
  engine::Vec3 additionalDeltaVectorLiveOps, additionalDeltaVectorCloseToTarget;
  // The rig's rotations, relative to the car...
  engine::Vec3 rotationEuler0{-45, 0, 0}, rotationEuler1{-66, 0, 0};
  engine::Vec3 rotationEulerLiveOps{-45, -60, 0};
  // ...and in the world.
  engine::Vec3 flyingAndLandingTargetRotationEuler{-60, 75, 0};
  engine::Vec3 finishTargetRotationEuler{-30, 75, 0};
  engine::Vec3 rotationEulerCloseToTarget;
  float targetFieldOfView = 60;

 private:
  void OnStart() override;
  void OnLateFrame() override;

  void SelectedCar(const CarSettings& car);
  /// Live ops and wide cars need the camera to move faster.
  static bool IsBrisk();
  void SetRates(float turn, float fieldOfView, float offset);
  engine::Routine AnimSpeed(float targetSpeed);

  void Aim();
  void AimBehindCar(float speedBlend);
  void AimInFlight();
  void AimAtFinish();
  void AimAround(engine::Vec3 euler);
  void Zoom();

  engine::Ref<engine::Transform> camTrans;
  State cameraState = State::start;
  float startTargetFieldOfView = 60;
  float speed = 0, speedFieldOfViewChange = 0, camLocalPosSpeed = 1;

  engine::Vec3 targetCamTransLocalPosition, currentRotationEuler, currentVelocityRef;
  engine::Quat targetRotation;
  float currentTargetRotationIncrement = 0;       ///< The yaw of the orbit so far.
  float currentTargetRotationIncrementDelta = 0;  ///< The orbit's degrees a second.
  bool shake = false;
  int currentShakeDeltaIndex = 0;
};

}  // namespace game
