/*
 * Runs the 3D car from parking to the end of the run. Init collects wheels, lights and particles
 * and leaves the car held still; SelectCar marks it as the one in play, and GameplayStart releases
 * it. Each frame then reports progress, turns the pointer into torque, brakes and boost, drives
 * the wheels, and reads their ground contact. Triggers along the way switch the mode: allowBoost
 * starts the downhill push, and the jump leads to flight, where the pointer fires the boost. State
 * such as allWheelsInAir passes from one step, or one frame, to the next.
 */
#include "game/driving/car3d/rear_wheel_drive.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics3d/constant_force_3d.h"
#include "engine/physics3d/physics_3d.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "engine/physics3d/suspension.h"
#include "engine/physics3d/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/support/console.h"
#include "game/driving/cameras/camera_move.h"
#include "game/driving/car3d/boost_bar.h"
#include "game/driving/car3d/car_damage_controller.h"
#include "game/driving/car3d/rigid_event_sender.h"
#include "game/driving/car3d/skidmarks.h"
#include "game/driving/car3d/wheel_controls.h"
#include "game/driving/effects/particles_manager.h"
#include "game/driving/effects/show_particle_trigger.h"
#include "game/driving/readouts/distance_manager.h"
#include "game/driving/readouts/speed_particles_controller.h"
#include "game/driving/readouts/speedometer.h"
#include "game/driving/triggers/jump_trigger.h"
#include "game/driving/triggers/set_parameters_trigger.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/feedback/vibration.h"
#include "game/flow/game_manager.h"
#include "game/progression/cars/car_settings.h"
#include "game/progression/levels/level_select_controller.h"
#include "game/progression/scoring/points_manager.h"
#include "game/progression/upgrades/car_parameter_manager.h"

namespace game {

using namespace engine;

namespace {

// Leaves the car free to move forward and up and to pitch, but not to slide sideways, steer or
// roll.
constexpr unsigned OnRails = Rigidbody3D::FreezePositionX | Rigidbody3D::FreezeRotationY | Rigidbody3D::FreezeRotationZ;
constexpr float DownForce = 10000, DownForceInLowGravity = 6000, LowGravity = -9;

constexpr Color BoostSmokeColor{0.5f, 0.5f, 0.5f, 1};
constexpr float ExhaustRise = 0.33f;
constexpr float PitchPerSpeed = 0.036f, IdlePitch = 0.01f;

constexpr float IntensityPerSlip = 0.33f;
constexpr float SkidThreshold = 0.25f;
constexpr float SkidMarkLead = 1.1f;  ///< Frames.
constexpr float DriftAngle = 30;

constexpr float TakeOffFade = 2, TakeOffEnd = -0.1f;
constexpr float DownhillDampingRatio = 3, DownhillNaturalFrequency = 5;

void SetEmission(const std::vector<Ref<ParticleSystem>>& systems, bool on) {
  for (const auto& system : systems) system->emissionEnabled = on;
}

void SetSmoke(const std::vector<Ref<ParticleSystem>>& systems, Color color, float rate) {
  for (const auto& system : systems) {
    system->settings.startColor = color;
    system->settings.rate = std::trunc(rate);
  }
}

}  // namespace

RearWheelDrive* RearWheelDrive::Of(const Collider3D& collider) {
  return collider.Object().GetInParents<RearWheelDrive>();
}

// Zero while there is no car or Init has not yet found its body, so callers need no check.
Vec3 RearWheelDrive::Velocity() { return instance && instance->rigid ? instance->rigid->Velocity() : Vec3(0); }

Vec3 RearWheelDrive::AngularVelocity() {
  return instance && instance->rigid ? instance->rigid->AngularVelocity() : Vec3(0);
}

ClipType RearWheelDrive::engineClipType() const {
  // Electric wins when both flags are set.
  return itsElectricCar ? ClipType::engineElectricLoop : itsAirplane ? ClipType::enginePlaneLoop : ClipType::engineLoop;
}

Bounds RearWheelDrive::GetRendererBounds() const {
  Bounds bounds;
  for (const Renderable* renderer : renderers) {
    if (renderer) bounds.Encapsulate(renderer->WorldBounds());
  }
  return bounds;
}

float RearWheelDrive::Speed() const { return Length(rigid->Velocity()); }

void RearWheelDrive::Init(const CarSettings& settings) {
  RigidEventSender::AllowSendEvents = false;
  carDamageController->Object().SetActive(true);

  itsWideVehicle = settings.itsWideVehicle;
  // Inactive renderers are taken too, so the bounds can cover pieces that are hidden at this
  // moment.
  for (Renderable* renderer : Object().GetAllInChildren<Renderable>(Include::Inactive)) renderers.push_back(renderer);
  GameManager::Instance()->OnGameplayStart.Add(this, &RearWheelDrive::GameplayStart);
  GameManager::Instance()->OnGameplayStop.Add(this, &RearWheelDrive::GameplayStop);
  flyParticles->SetActive(false);

  rigid = Get<Rigidbody3D>();
  // Forward motion is frozen as well, which keeps the car in place until GameplayStart applies
  // OnRails alone.
  rigid->SetConstraints(OnRails | Rigidbody3D::FreezePositionZ);
  // A custom weight of 1 or less counts as not set.
  rigid->SetMass(settings.weightCustomForGame > 1 ? settings.weightCustomForGame : settings.weight);
  performanceFlyBoostMultiplier = settings.speedMultiplier;

  // Has to be read before SetExhoustParticles below writes a new start colour into the same
  // systems.
  if (!exhoustParticles.empty()) exhoustParticlesColor = exhoustParticles.front()->settings.startColor;
  SetEmission(boostParticles, false);
  SetExhoustParticles(0);
  if (BoostBar* bar = BoostBar::Instance()) bar->BarFillAmount(1);

  FindWheels();
  FindBrakeLights();
  suspension = Get<Suspension>();
  // Kept because PushDownhillOrUp gradually changes both values on the suspension itself.
  defaultDampingRatio = suspension->dampingRatio;
  defaultNaturalFrequency = suspension->naturalFrequency;

  isSelected = false;
  SetEnabled(false);
}

void RearWheelDrive::FindWheels() {
  const std::vector<WheelCollider*> colliders = Object().GetAllInChildren<WheelCollider>();
  // One wheel with fewer than two children switches the whole car to the simpler mode: no placed
  // visuals, no skid marks and no drifting.
  useWheelTrans = std::ranges::all_of(colliders, [](auto* wheel) { return wheel->Object().Children().size() >= 2; });
  for (WheelCollider* collider : colliders) {
    Wheel& wheel = wheels.emplace_back(Wheel{collider});
    collider->brakeTorque = 0;
    if (!useWheelTrans) {
      for (auto* dust : collider->Object().GetAllInChildren<ParticleSystem>()) dust->emissionEnabled = false;
      continue;
    }
    // The order of children matters: the first holds the dust and the second is the visible wheel,
    // which CarDamageController also takes by that index.
    wheel.dust = collider->Object().Children()[0]->GetInChildren<ParticleSystem>();
    wheel.dust->emissionEnabled = false;
    wheel.visual = collider->Object().Children()[1]->Trans();
    wheel.visual->SetLocalPosition({});
    wheel.visual->SetLocalRotation({});
  }
}

void RearWheelDrive::FindBrakeLights() {
  for (MeshRenderer* renderer : {stopMatRend, stopMatRend2}) {
    if (auto material = renderer ? renderer->MaterialInstance(stopMatIndex) : nullptr)
      stopMaterials.push_back(material);
  }
  // The first light's colour serves as the unlit colour for all of them.
  if (!stopMaterials.empty()) stopMatColorOff = stopMaterials.front()->GetColor();
}

void RearWheelDrive::SelectCar() {
  // Selecting the car again does not touch its velocity.
  if (std::exchange(isSelected, true)) return;
  Object().SetActive(true);
  if (Skidmarks* marks = Skidmarks::Instance()) marks->markWidth = skidmarkWidth;
  rigid->SetVelocity({});
  rigid->SetAngularVelocity({});
}

void RearWheelDrive::GameplayStart() {
  // A car that is parked while a 2D level is played stays silent.
  if (!isSelected || !Object().ActiveInHierarchy()) return;
  if (!itsElectricCar) SfxManager::Instance()->PlaySound(ClipType::engineStart);
  SfxManager::Instance()->PlaySoundLoop(engineClipType());
  SetEnabled(true);
  rigid->SetConstraints(OnRails);
  // Reuses a force that is already there, so a second start does not double the push.
  constantForce = Object().GetOrAdd<ConstantForce3D>();
  // Gravity of -9.81 gives the full 10000 downwards; a weaker -5 is above LowGravity and gives
  // 6000.
  constantForce->relativeForce = {0, Physics3D::Gravity().y > LowGravity ? -DownForceInLowGravity : -DownForce, 0};
  constantForce->SetEnabled(true);
  OnCarStartEvent.Raise();
  carDamageController->DisableColliders();
}

void RearWheelDrive::GameplayStop() {
  if (!isSelected) return;
  SfxManager::Instance()->StopSound(engineClipType());
  SetEnabled(false);
  OnCarStopEvent.Raise();
}

// Grip and torque come from the argument, but the boosts come from the manager's current
// parameters, whatever was passed. Each call also restarts the downhill push from 0 and refills
// the flying boost time.
void RearWheelDrive::SetParameters(const CarParameters& parameters) {
  for (const Wheel& wheel : wheels) SetGrip(*wheel.collider, parameters);
  maxTorque = parameters.torque;
  boostVelocity = 0;
  const CarParameters& upgrades = CarParameterManager::Instance()->currentParameters;
  targetAccelerationBoost = upgrades.accelerationBoost * performanceAccelerationMultiplier;
  targetFlyBoost = upgrades.flyingBoost * performanceFlyBoostMultiplier;
  currentFlyingBoostTime = targetFlyingBoostTime = upgrades.flyingBoostTime * performanceFlyBoostMultiplier;
  additionalEvents.OnParametersSet();
}

// The first matching branch wins, so a trigger with several of these components does only one
// thing. After the jump, a jump trigger is passed over.
void RearWheelDrive::OnTriggerEnter3D(Collider3D& other) {
  if (INACTIVE || !Enabled() || !isSelected) return;
  if (other.Get<ShowParticleTrigger>()) {
    LogTrigger("ramp particles", other);
    CameraMove::Instance()->SetState(CameraMove::State::beforeJump);
    if (auto* particles = ParticlesManager::Instance()) particles->PlayRampParticles();
  } else if (auto* jumpTrigger = other.Get<JumpTrigger>(); jumpTrigger && !afterJump) {
    LogTrigger("jump", other);
    jumpTrigger->TriggerNow();
    Jump();
  } else if (other.Get<SetParametersTrigger>() && other.Enabled()) {
    LogTrigger("parameters", other);
    allowBoost = true;
    CameraMove::Instance()->SetState(CameraMove::State::downhill);
    if (auto* streaks = SpeedParticlesController::Instance()) streaks->ShowParticle();
    SetParameters(CarParameterManager::Instance()->currentParameters);
    // Spends the trigger. Entering it again would set boostVelocity back to 0 in the middle of the
    // descent.
    other.SetEnabled(false);
  }
}

void RearWheelDrive::LogTrigger(const char* what, const Collider3D& trigger) const {
  if (SHOW_TRIGGER_DEBUG) Console::Error(std::string("[Car] ") + what + " trigger: " + trigger.Object().Name());
}

void RearWheelDrive::OnFrame() {
  CameraMove& camera = *CameraMove::Instance();
  if (LevelSelectController::Instance()->CanDisableCameraAutorotation(currentDistanceFloat)) {
    camera.disableAutoRotation = true;
  }
  const Vec3 velocity = rigid->Velocity();
  // Set before ReportProgress and FollowInput, which both read it; it is negative when the car
  // rolls backwards.
  forwardSpeed = Dot(velocity, Trans().Forward());
  ReportProgress();

  const float torque = FollowInput();
  // Checked after FollowInput, which may have just started or stopped the boost.
  if (addFlyingBoost) {
    FireBoost();
  } else {
    SetExhoustParticles(exhoustParticlesFactor);
  }
  DriveWheels(torque);

  // MarkGround stands first because it must run every frame for its marks, dust and sound,
  // whatever the angle is.
  if (MarkGround(velocity) && Angle(Trans().Forward(), velocity) > DriftAngle) {
    PointsManager::Instance()->AddDriftPoints();
  } else {
    PointsManager::Instance()->CancelDrift();
  }
  if (allowBoost) PushDownhillOrUp();
}

void RearWheelDrive::ReportProgress() {
  if (afterJump) {
    // Measured on the body, as at the launch: between two steps the transform shows a pose up to a step behind it,
    // which at launch speed reads as a metre short of the ramp.
    currentDistanceFloat = rigid->Position().z - startHopPos.z;
    if (auto* readout = DistanceManager::Instance()) readout->SetDistance(RoundToInt(currentDistanceFloat), -1);
  } else {
    // While the pointer is held the pitch can rise but not drop: 25 m/s gives 0.9, and slowing to
    // 20 m/s, worth 0.72, still sounds at 0.9. Letting go lowers the floor to IdlePitch for the
    // next frame.
    const float pitch = std::max(forwardSpeed * PitchPerSpeed, enginePitchMin);
    SfxManager::Instance()->SetSoundPitch(engineClipType(), pitch);
    enginePitchMin = Input::PointerHeld() ? pitch : IdlePitch;
  }
  if (auto* readout = Speedometer::Instance())
    readout->SetSpeed(ToKilometresPerHour(afterJump ? Speed() : forwardSpeed));
}

// Updates brakes, boost and exhaust from the pointer and returns the torque for DriveWheels, which
// is 0 unless the pointer is held and braking is not forced.
float RearWheelDrive::FollowInput() {
  const bool wantsBoost = afterJump && Input::PointerPressed() && currentFlyingBoostTime > 0;
  const bool dropsBoost = afterJump && Input::PointerReleased();

  if (forceBraking) {
    exhoustParticlesFactor = 0;
    SetBrakes(forwardSpeed > 0);
    // Uses allWheelsInAir from the previous frame, as MarkGround runs later in this one.
    const bool mayBoost = allWheelsInAir || !useWheelTrans || itsAirplane;
    if (mayBoost && wantsBoost) EnableBoost();
    // Where boosting is allowed, only a release ends it; with a wheel on the ground, a running
    // boost is cut at once.
    if (mayBoost ? dropsBoost : addFlyingBoost) DisableBoost();
    return 0;
  }
  if (Input::PointerHeld()) {
    if (wantsBoost) EnableBoost();
    exhoustParticlesFactor = Lerp(exhoustParticlesFactor, 1.f, Time::DeltaTime() * ExhaustRise);
    if (forwardSpeed >= 0) SetBrakes(false);
    // Rolling backwards on the downhill stretch, the car brakes until it stops, and then the line
    // above frees it to pull forward.
    if (forwardSpeed < 0 && !flying && allowBoost) SetBrakes(true);
    return maxTorque;
  }
  if (dropsBoost) DisableBoost();
  exhoustParticlesFactor = 0;
  if (forwardSpeed <= 0) SetBrakes(false);
  // In flight with forward speed neither line applies, so the brakes stay as they were at
  // take-off.
  if (forwardSpeed > 0 && !flying) SetBrakes(true);
  return 0;
}

void RearWheelDrive::SetBrakes(bool on) {
  if (std::exchange(brakin, on) != on) SetBrakeMatColor(on ? BrakeLightColor : stopMatColorOff);
}

void RearWheelDrive::SetBrakeMatColor(Color color) {
  for (const auto& material : stopMaterials) material->SetColor(color);
}

void RearWheelDrive::FireBoost() {
  currentFlyingBoostTime -= Time::DeltaTime();
  if (BoostBar* bar = BoostBar::Instance()) {
    // The remaining time may end slightly below 0; the bar clamps it to empty. The test avoids
    // dividing by a total of 0.
    bar->BarFillAmount(targetFlyingBoostTime > 0 ? currentFlyingBoostTime / targetFlyingBoostTime : 0);
  }
  // Scaled by frame time and independent of mass: a targetFlyBoost of 10 adds 5 m/s over half a
  // second at any frame rate.
  rigid->AddForce(Trans().Forward() * targetFlyBoost * Time::DeltaTime(), ForceMode::VelocityChange);
  Vibration::PlayLightVibe();
  SetBoostParticles(1);
  if (currentFlyingBoostTime <= 0) DisableBoost();
}

void RearWheelDrive::DriveWheels(float torque) {
  const WheelControls controls{currentAngle, torque, BrakeTorque(), brakin, forceBraking};
  for (const Wheel& wheel : wheels) {
    // A wheel that came off has its collider disabled. Skipping it also keeps its loose visual
    // from being pulled back to the car.
    if (!wheel.collider->Enabled()) continue;
    controls.ApplyTo(*wheel.collider);
    if (useWheelTrans) PlaceAtWheel(*wheel.visual, *wheel.collider);
  }
}

// Returns whether any wheel slips enough to raise dust. It also refreshes allWheelsInAir, which
// PushDownhillOrUp reads later in the same frame.
bool RearWheelDrive::MarkGround(Vec3 velocity) {
  const Vec3 deltaSkidmarks = velocity * Time::DeltaTime() * SkidMarkLead;
  SfxManager& sfx = *SfxManager::Instance();
  Skidmarks* marks = Skidmarks::Present();
  allWheelsInAir = true;
  bool drifting = false;
  float total = 0;
  for (Wheel& wheel : wheels) {
    WheelHit hit;
    const bool grounded = wheel.collider->GetGroundHit(hit);
    // Counted before the skip below, so cars in the simpler wheel mode know that they are airborne
    // too.
    allWheelsInAir &= !grounded;
    if (!useWheelTrans) continue;

    // Slips of 0.5 and 0.4 give about 0.3, just over SkidThreshold; with the brakes on it is about
    // 0.6.
    const float intensity =
        (std::abs(hit.forwardSlip) + std::abs(hit.sidewaysSlip)) * IntensityPerSlip * (brakin ? 2 : 1);
    const Vec3 point = grounded ? hit.point + deltaSkidmarks : wheel.visual->Position();
    if (marks) wheel.skidmarkID = marks->AddSkidMark(point, intensity, wheel.skidmarkID);
    wheel.dust->emissionEnabled = intensity > SkidThreshold;
    if (wheel.dust->emissionEnabled) {
      drifting = true;
      sfx.SetSoundVolume(ClipType::skidmarksLoop, intensity);
    }
    total += intensity;
  }
  if (!useWheelTrans) return false;

  // One wheel at 0.8 with the rest at 0 gives 0.2: enough for dust and a drift, but the loop is
  // stopped.
  const float volume = total / 4;
  if (volume > SkidThreshold) {
    sfx.PlaySoundLoop(ClipType::skidmarksLoop, 1, volume);
  } else {
    sfx.StopSound(ClipType::skidmarksLoop);
  }
  return drifting;
}

// On the ground, builds up a forward push and stiffens the suspension; in flight, spends what was
// built up as a fading lift.
void RearWheelDrive::PushDownhillOrUp() {
  const float deltaTime = Time::DeltaTime();
  if (allWheelsInAir && flying) {
    // Once a frame, however long the frame is.
    const Vec3 direction = Normalized(axis::Forward * 0.5f + axis::Up * boostVelocityScaleFactor);
    rigid->AddForce(direction * boostVelocity, ForceMode::VelocityChange);
    // TakeOffEnd lies below 0 so that the test that follows can succeed. A push of 8 fades for
    // just over four seconds, and then allowBoost ends this whole step.
    boostVelocity = MoveTowards(boostVelocity, TakeOffEnd, TakeOffFade * deltaTime);
    if (boostVelocity < 0) {
      allowBoost = false;
      SetBrakeMatColor(stopMatColorOff);
    }
    return;
  }
  // The push grows by 1 each second, so a target of 6 is reached after six seconds. It acts as an
  // acceleration, hence the frame time in the force.
  boostVelocity = MoveTowards(boostVelocity, targetAccelerationBoost, deltaTime);
  rigid->AddForce(Trans().Forward() * boostVelocity * deltaTime, ForceMode::VelocityChange);
  suspension->dampingRatio = MoveTowards(suspension->dampingRatio, DownhillDampingRatio, deltaTime);
  suspension->naturalFrequency = MoveTowards(suspension->naturalFrequency, DownhillNaturalFrequency, deltaTime);
}

float RearWheelDrive::SetExhoustParticles(float fill) {
  // Smoke is clearest in the middle: a fill of 0.25 gives alpha 0.5, 0.5 gives 1, and 0 and 1 both
  // give 0. The rate at 0.5 is 12.5, cut to 12, and it never drops under 4.
  const float alpha = fill < 0.5f ? 2 * fill : 2 - 2 * fill;
  SetSmoke(exhoustParticles, exhoustParticlesColor.WithAlpha(alpha), Clamp(25 * fill, 4.f, 25.f));
  return fill;
}

float RearWheelDrive::SetBoostParticles(float fill) {
  // Borrows the exhaust systems, not the boost ones. The first frame without boost gives them back
  // their own colour through SetExhoustParticles.
  SetSmoke(exhoustParticles, BoostSmokeColor, Clamp(50 * fill, 10.f, 50.f));
  return fill;
}

void RearWheelDrive::EnableBoost() {
  if (!allowInputBoost || !GameManager::inGameplay) return;
  SetEmission(boostParticles, true);
  addFlyingBoost = true;
  Vibration::PlayMediumVibe();
  CameraMove::Instance()->SetShake(true);
  SfxManager& sfx = *SfxManager::Instance();
  sfx.PlaySound(ClipType::boostStart);
  sfx.PlaySoundLoop(ClipType::boostLoop);
  // The flying loop gives way to the boost loop, and DisableBoost swaps them back.
  sfx.StopSound(ClipType::flyLoop);
}

void RearWheelDrive::DisableBoost() {
  SetEmission(boostParticles, false);
  addFlyingBoost = false;
  CameraMove::Instance()->SetShake(false);
  SfxManager::Instance()->StopSound(ClipType::boostLoop);
  // The flying loop does not return once the car has had its first hit or been reset.
  if (!afterFirstHit && !hasReseted) SfxManager::Instance()->PlaySoundLoop(ClipType::flyLoop);
}

}  // namespace game
