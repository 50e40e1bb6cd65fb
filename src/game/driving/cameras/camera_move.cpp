/*
 * Late in each frame, eases the rig and its child camera toward goals that depend on the current
 * state. SetState picks the easing rates and, for most states, the field of view; Aim turns the
 * state into a target rotation and camera offset, and OnLateFrame moves the view toward them while
 * a spring carries the rig after the car. The orbit's yaw and rate pass from one state to the
 * next, so the finish continues the turn that the flight began. Nothing moves until a target is
 * set.
 */
#include "game/driving/cameras/camera_move.h"

#include "engine/math/random.h"
#include "engine/math/smooth_damp.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "engine/render/camera.h"
#include "game/flow/game_manager.h"
#include "game/progression/cars/new_car_counter_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float amplitude = 0.225f;
// Entry 0 is the straight view down the rig; the other four tilt it by 0.225 degrees about x or z.
const std::array shakeRotationDelta{Euler(90, 0, 0), Euler(90 - amplitude, 0, 0), Euler(90 + amplitude, 0, 0),
                                    Euler(90, 0, amplitude), Euler(90, 0, -amplitude)};

/// Seconds that the rig trails the car by.
constexpr float cameraSmoothDampMaxSpeed = 0.05f;
constexpr float WideFieldOfView = 90;
constexpr float FlightTurnRate = 32;
// Degrees a second.
constexpr float FlightOrbit = 20, FinishOrbit = 40, SwingBehind = 30;

}  // namespace

void CameraMove::OnStart() {
  camTrans = Object().Children().at(0)->Trans();
  cam = camTrans->Object().Get<Camera>();
  SetState(GameManager::liveOps ? State::startLiveOps : State::start);
  // Read after SetState, so with live ops this is that state's 90, otherwise the configured value.
  // SelectedCar goes back to it for cars that are not wide.
  startTargetFieldOfView = targetFieldOfView;
  NewCarCounterManager::SelectedCarEvent.Add(this, &CameraMove::SelectedCar);
  if (const auto* roster = NewCarCounterManager::Instance()) SelectedCar(roster->SelectedCarSettings());
}

void CameraMove::SelectedCar(const CarSettings& car) {
  // Once the drive has left its start state, the field of view belongs to the states and a
  // selection must not override it.
  if (cameraState != State::start && cameraState != State::startLiveOps) return;
  targetFieldOfView = car.itsWideVehicle ? WideFieldOfView : startTargetFieldOfView;
}

bool CameraMove::IsBrisk() {
  const auto* roster = NewCarCounterManager::Instance();
  return GameManager::liveOps || (roster && roster->ItsWideVehicle());
}

void CameraMove::SetRates(float turn, float fieldOfView, float offset) {
  speed = turn;
  speedFieldOfViewChange = fieldOfView;
  camLocalPosSpeed = offset;
}

void CameraMove::SetState(State camState) {
  cameraState = camState;
  switch (camState) {
    case State::start:
    case State::finish:
      // Neither state sets a field of view: start leaves the one chosen for the car, finish keeps
      // that of the state before.
      IsBrisk() ? SetRates(16, 4, 4) : SetRates(4, 1, 1);
      break;
    case State::downhill:
      IsBrisk() ? SetRates(8, 2, 1) : SetRates(4, 0.75f, 1);
      targetFieldOfView = 120;
      break;
    case State::beforeJump:
      SetRates(2, 1, 1);
      targetFieldOfView = 90;
      break;
    case State::jump:
      // The turn rate climbs to 32 over many frames instead of at once, and the zoom rate stays as
      // the previous state set it.
      StartRoutine(AnimSpeed(FlightTurnRate));
      camLocalPosSpeed = 1;
      targetFieldOfView = 100;
      currentTargetRotationIncrementDelta = FlightOrbit;
      break;
    case State::landing:
      SetRates(8, 1, 1);
      targetFieldOfView = 60;
      break;
    case State::startLiveOps:
      SetRates(16, 2, 6);
      targetFieldOfView = 90;
      break;
    case State::closeToTarget:
      SetRates(4, 1, 1);
      targetFieldOfView = 60;
      break;
  }
}

Routine CameraMove::AnimSpeed(float targetSpeed) {
  do {
    speed = Lerp(speed, targetSpeed, Time::RealDeltaTime());
    co_await NextFrame{};
  } while (std::abs(speed - targetSpeed) > 0.1f);
  // Easing only nears its target, so the last 0.1 is closed in one step. From 4 to 32 the climb
  // takes about 5.6 seconds.
  speed = targetSpeed;
}

void CameraMove::SetShake(bool value) {
  if (!value && camTrans) camTrans->SetLocalRotation(shakeRotationDelta[currentShakeDeltaIndex]);
  shake = value;
}

// The rig's position is left to the spring in OnLateFrame. The car must be set and OnStart must
// have run, since Aim and the camera are used unchecked.
void CameraMove::CatchUp(float share) {
  // Here Aim eases the angles themselves by frame time, so they are advanced first; otherwise the
  // rotation it derives would still lie near the old one.
  if (cameraState == State::startLiveOps)
    currentRotationEuler = Lerp(currentRotationEuler, rotationEulerLiveOps, share);
  Aim();
  camTrans->SetLocalPosition(Lerp(camTrans->LocalPosition(), targetCamTransLocalPosition, share));
  Trans().SetRotation(Lerp(Trans().Rotation(), targetRotation, share));
  cam->fieldOfView = Lerp(cam->fieldOfView, targetFieldOfView, share);
}

void CameraMove::OnLateFrame() {
  if (!target) return;
  Aim();
  const float realTime = Time::RealDeltaTime();
  camTrans->SetLocalPosition(Lerp(camTrans->LocalPosition(), targetCamTransLocalPosition, realTime * camLocalPosSpeed));
  // The quarter makes a speed of 16 mean 4 a second: a frame of 0.02 seconds covers 8% of the
  // remaining turn.
  Trans().SetRotation(Lerp(Trans().Rotation(), targetRotation, speed * 0.25f * realTime));

  const Vec3 currentTargetPosition =
      cameraState == State::finish ? finishTargetCameraPos : target->Position() + deltaPos;
  // The spring runs on game time like the car it follows, while the easing above uses real time
  // and keeps its pace in slow motion.
  Trans().SetPosition(SmoothDamp(Trans().Position(), currentTargetPosition, currentVelocityRef,
                                 cameraSmoothDampMaxSpeed, Time::DeltaTime()));
  if (shake) {
    currentShakeDeltaIndex = Random::Range(0, static_cast<int>(shakeRotationDelta.size()));
    camTrans->SetLocalRotation(shakeRotationDelta[currentShakeDeltaIndex]);
  }
  Zoom();
}

void CameraMove::Aim() {
  // At the default factor of 0.1, 5 metres a second gives 0.5, halfway between the values at rest
  // and at speed.
  const float speedBlend = Length(targetRigid->Velocity()) * velocityMagnitudeRotationFactor;
  switch (cameraState) {
    case State::start:
      targetCamTransLocalPosition = deltaVector1;
      return AimBehindCar(speedBlend);
    case State::downhill:
      targetCamTransLocalPosition = Lerp(deltaVector0, deltaVector1, speedBlend);
      return AimBehindCar(speedBlend);
    case State::beforeJump:
    case State::jump:
    case State::landing:
      return AimInFlight();
    case State::finish:
      return AimAtFinish();
    case State::startLiveOps:
      targetCamTransLocalPosition = additionalDeltaVectorLiveOps;
      currentRotationEuler = Lerp(currentRotationEuler, rotationEulerLiveOps, Time::DeltaTime());
      targetRotation = target->Rotation() * Euler(currentRotationEuler);
      return;
    case State::closeToTarget:
      targetCamTransLocalPosition = additionalDeltaVectorCloseToTarget;
      // The blend applies to the current angles in each frame, so the swing quickens with the car
      // and halts when it stands still.
      currentRotationEuler = Lerp(currentRotationEuler, rotationEulerCloseToTarget, speedBlend);
      targetRotation = Euler(currentRotationEuler);
      return;
  }
}

void CameraMove::AimBehindCar(float speedBlend) {
  currentRotationEuler = Lerp(rotationEuler0, rotationEuler1, speedBlend);
  currentRotationEuler.y = target->EulerAngles().y;
  targetRotation = target->Rotation() * Euler(currentRotationEuler);
}

void CameraMove::AimInFlight() {
  float &yaw = currentTargetRotationIncrement, &rate = currentTargetRotationIncrementDelta;
  if (disableAutoRotation) {
    // AimAround adds this yaw to the 75 of the default angles, so -75 ends at a world yaw of 0.
    // From 0 that takes 2.5 seconds, or 1.25 when brisk.
    yaw =
        MoveTowards(yaw, -flyingAndLandingTargetRotationEuler.y, Time::DeltaTime() * SwingBehind * (IsBrisk() ? 2 : 1));
  } else {
    yaw -= rate * Time::RealDeltaTime();
    // The orbit loses 1 degree a second each second: from 20 it stops after 20 seconds, having
    // turned about 200 degrees.
    rate = std::max(rate - Time::RealDeltaTime(), 0.f);
  }
  AimAround(flyingAndLandingTargetRotationEuler);
}

void CameraMove::AimAtFinish() {
  float& rate = currentTargetRotationIncrementDelta;
  currentTargetRotationIncrement -= rate * Time::RealDeltaTime();
  // Starts from the rate that the flight left and gains 1 degree a second each second, up to 40.
  rate = rate < FinishOrbit ? rate + Time::RealDeltaTime() : FinishOrbit;
  AimAround(finishTargetRotationEuler);
}

void CameraMove::AimAround(Vec3 euler) {
  targetCamTransLocalPosition = flyingAndLandingTargetDelta;
  currentRotationEuler = euler + Vec3(0, currentTargetRotationIncrement, 0);
  targetRotation = Euler(currentRotationEuler);
}

void CameraMove::Zoom() {
  float& fieldOfView = cam->fieldOfView;
  fieldOfView = Lerp(fieldOfView, targetFieldOfView, Time::RealDeltaTime() * speedFieldOfViewChange);
  if (std::abs(fieldOfView - targetFieldOfView) <= 0.05f) fieldOfView = targetFieldOfView;
}

}  // namespace game
