/*
 * Late in each frame, smooths the car's velocity, aims ahead of the car by it within the level's
 * bounds, and lets a spring pull the rig there while the child camera backs away with speed. Zoom
 * uses the speed that Aim has just smoothed, and Aim's bounds use the depth that Zoom set a frame
 * earlier. After a jump, a routine can ease the camera distances over to their flight values.
 */
#include "game/driving/cameras/camera_move_2d.h"

#include "engine/math/scalars.h"
#include "engine/math/smooth_damp.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "game/driving/car2d/car_controller.h"

using namespace engine;

namespace game {
namespace {

constexpr float SensitivityGainPerSecond = 0.005f;
constexpr float LongestGainFrame = 0.02f;
constexpr float FlightDistanceBlendRate = 7;
constexpr float FlightDistanceTolerance = 0.05f;

}  // namespace

void CameraMove2D::OnCreate() {
  SceneSingleton::OnCreate();
  camTrans = Object().Children().at(0)->Trans();
  targetPosition = Trans().Position();
}

void CameraMove2D::CutTo(Vec2 position) {
  targetPosition = Vec3(position, Trans().Position().z);
  // Left as they were, the old lead and the spring's velocity would drag the rig off the new
  // point.
  currentTargetSpeed = currentVelocityRef = {};
  Trans().SetPosition(targetPosition);
}

void CameraMove2D::OnLateFrame() {
  if (!targetRigid) {
    if (const CarController* car = CarController::Instance()) targetRigid = car->CarRigid();
    return;
  }
  // The sensitivity grows by 0.005 a second, so reaching 0.05 takes 10 seconds. The cap on the
  // frame keeps a hitch from adding more than 0.0001.
  const float gain = Clamp(Time::RealDeltaTime(), 0.f, LongestGainFrame) * SensitivityGainPerSecond;
  if (currentCamDistanceSensitivity < camDistanceSensitivity) {
    currentCamDistanceSensitivity = std::min(currentCamDistanceSensitivity + gain, camDistanceSensitivity);
  }
  if (state == State::follow) {
    Aim();
    Zoom();
  }
  Trans().SetPosition(
      SmoothDamp(Trans().Position(), targetPosition, currentVelocityRef, cameraSmoothDampMaxSpeed, Time::DeltaTime()));
}

void CameraMove2D::Aim() {
  const float blend = Time::DeltaTime() * cameraMoveSpeed;
  currentTargetSpeed = Lerp(currentTargetSpeed, targetRigid->Velocity(), blend);
  const Vec2 ahead = targetRigid->SmoothPosition() + ClampLength(currentTargetSpeed, maxDeltaSpeedMagnitude);
  targetPosition = Vec3(ClampCameraPos(Lerp(Vec2(targetPosition), ahead, blend)), targetPosition.z);
}

void CameraMove2D::Zoom() {
  // At a sensitivity of 0.05, 10 metres a second gives 0.5, which is a depth of -15 with the
  // default distances.
  Vec3 place = Lerp(cameraDistance0, cameraDistance1, Length(currentTargetSpeed) * currentCamDistanceSensitivity);
  place.z = Lerp(camTrans->LocalPosition().z, place.z, Time::DeltaTime() * distanceMoveSpeed);
  camTrans->SetLocalPosition(place);
}

Vec2 CameraMove2D::ClampCameraPos(Vec2 position) const {
  // A depth of -10 against a far depth of -20 gives 0.5, so the lower bounds lie midway between
  // the two sets.
  const Vec2 minBounds = Lerp(minBounds0, minBounds1, camTrans->LocalPosition().z / cameraDistance1.z);
  return {Clamp(position.x, minBounds.x, maxBounds.x), Clamp(position.y, minBounds.y, maxBounds.y)};
}

Vec3 CameraMove2D::UpWorldBound() const {
  constexpr float RisePerDepth = -0.29f;
  const Vec3 eye = camTrans->Position();
  const float halfView = Object().GetInChildren<Camera>(Include::Inactive)->fieldOfView / 2 * DegToRad;
  return {eye.x, eye.y + eye.z * RisePerDepth / std::abs(std::sin(halfView)), 0};
}

void CameraMove2D::VehicleWasJumped() {
  if (useCameraDistanceAfterJump) StartRoutine(UpdateCameraDistanceValues());
}

Routine CameraMove2D::UpdateCameraDistanceValues() {
  do {
    const float blend = Time::DeltaTime() * FlightDistanceBlendRate;
    cameraDistance0 = Lerp(cameraDistance0, cameraDistance0AfterJump, blend);
    cameraDistance1 = Lerp(cameraDistance1, cameraDistance1AfterJump, blend);
    co_await NextFrame{};
  } while (Distance(cameraDistance0, cameraDistance0AfterJump) > FlightDistanceTolerance ||
           Distance(cameraDistance1, cameraDistance1AfterJump) > FlightDistanceTolerance);
  // Both distances must be within the tolerance before the exact values are set, since easing
  // alone never arrives. A gap of 10 closes in roughly three quarters of a second.
  cameraDistance0 = cameraDistance0AfterJump;
  cameraDistance1 = cameraDistance1AfterJump;
}

}  // namespace game
