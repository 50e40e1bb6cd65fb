// The 2D car up to the end of the launch boost; car_controller_flight.cpp has the rest.

#include "game/driving/car2d/car_controller.h"

#include "engine/input/input.h"
#include "engine/math/scalars.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/axle_2d.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/steady_force_2d.h"
#include "engine/physics2d/world_2d.h"
#include "engine/time/time.h"
#include "game/driving/cameras/camera_move_2d.h"
#include "game/driving/car2d/part_2d.h"
#include "game/driving/car2d/part_2d_cpi.h"
#include "game/driving/car2d/wheel_collisions.h"
#include "game/driving/effects/show_particle_trigger.h"
#include "game/driving/layers.h"
#include "game/driving/triggers/finish_trigger.h"
#include "game/driving/triggers/jump_trigger.h"
#include "game/driving/triggers/set_parameters_trigger.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/feedback/vibration.h"
#include "game/flow/game_manager.h"
#include "game/progression/upgrades/car2d_parameters.h"

using namespace engine;

namespace game {
namespace {

using Clip = SfxManager::ClipType;

constexpr int HighestDriveLevel = 100;
constexpr float BoostPerLevel = 0.166f;
constexpr float BoostSeconds = 0.5f;
/// What a motor that is turning backwards is brought round to first, in degrees a second.
constexpr float TurnaroundMotorSpeed = -100;
constexpr float PitchPerSpeed = 0.036f;
constexpr float RampRayLength = 10;
constexpr float RampPullPerMetre = 5000;

// Gives null when the axle, its wheel or the wheel's counter is absent; IsTouching then has to ask
// the physics itself.
WheelCollisions* CounterOf(const Axle2D* axle) {
  const Body2D* wheel = axle ? axle->ConnectedBody() : nullptr;
  return wheel ? wheel->Object().GetInChildren<WheelCollisions>() : nullptr;
}

// The wheel's own counter decides when there is one. Otherwise the wheel is tested against the
// listed layers, and an axle without a wheel touches nothing.
bool IsTouching(const Axle2D& axle, const WheelCollisions* counter) {
  static const LayerMask wheelCollisionMask =
      MaskOf(DefaultLayer) | MaskOf(layers::Ground2D) | MaskOf(layers::Car2D) | MaskOf(layers::CarPart2D);
  if (counter) return counter->IsTouching();
  return axle.ConnectedBody() && axle.ConnectedBody()->IsTouchingLayers(wheelCollisionMask);
}

/// Colliders take up a changed surface when they are switched on.
void Remount(Axle2D& axle) {
  axle.SetEnabled(false);
  if (const Body2D* wheel = axle.ConnectedBody()) {
    for (Collider2D* tyre : wheel->AttachedColliders()) {
      tyre->SetEnabled(false);
      tyre->SetEnabled(true);
    }
  }
  axle.SetEnabled(true);
}

}  // namespace

// Without a car in the scene, these getters report zero and the static setters below do nothing,
// so callers need not check for one.
Vec3 CarController::Position() { return Instance() ? Instance()->MyPosition() : Vec3(0); }
Vec2 CarController::Velocity() { return Instance() ? Instance()->MyVelocity() : Vec2(0); }
float CarController::AngularVelocity() { return Instance() ? Instance()->carRigid->AngularVelocity() : 0; }
int CarController::CarLayerValue() { return layers::Car2D; }

void CarController::SetPosition(Vec3 position) {
  if (CarController* car = Instance()) car->SetMyPosition(position);
}

void CarController::SetVelocity(Vec2 velocity) {
  if (CarController* car = Instance()) car->SetMyVelocity(velocity);
}

void CarController::SetAngularVelocity(float degreesPerSecond) {
  if (CarController* car = Instance()) car->carRigid->SetAngularVelocity(degreesPerSecond);
}

void CarController::AddForce(Vec2 force, ForceMode2D mode) {
  CarController* car = Instance();
  if (!car) return;
  car->carRigid->AddForce(force, mode);
  // Every wheel and CPI part receives the full force, not a share of it.
  for (Body2D* wheel : car->WheelBodies()) wheel->AddForce(force, mode);
  for (Part2D_CPI* part : car->allPartsCPI) part->AddForce(force, mode);
}

void CarController::SetMyPosition(Vec3 position) {
  // Taken before the body moves, because the wheels are shifted by the same offset to keep their
  // place relative to it; afterwards it would be zero.
  const Vec2 offset = Vec2(position) - carRigid->Position();
  carRigid->SetPosition(position);
  for (Body2D* wheel : WheelBodies()) wheel->SetPosition(wheel->Position() + offset);
}

void CarController::SetMyVelocity(Vec2 velocity) {
  carRigid->SetVelocity(velocity);
  for (Body2D* wheel : WheelBodies()) wheel->SetVelocity(velocity);
  for (Part2D_CPI* part : allPartsCPI) part->SetVelocity(velocity);
}

std::vector<Body2D*> CarController::WheelBodies() const {
  std::vector<Body2D*> wheels;
  for (const Axle2D* axle : wheelJoints2D) {
    if (axle && axle->ConnectedBody()) wheels.push_back(axle->ConnectedBody());
  }
  return wheels;
}

ClipType CarController::engineClipType() const {
  return itsElectricCar ? Clip::engineElectricLoop : itsAirplane ? Clip::enginePlaneLoop : Clip::engineLoop;
}

bool CarController::FrontWheelTouchingSomething() const { return IsTouching(*frontwheel, frontWheelCollision); }
bool CarController::BackWheelTouchingSomething() const { return IsTouching(*backwheel, backWheelCollision); }

void CarController::OnCreate() {
  instance = this;
  IgnoreGameOverVelocity = IgnoreGameOverUpsideDown = false;
  carRigid = Get<Body2D>();
  cf2d = Get<SteadyForce2D>();
  if (cf2d) cf2d->SetEnabled(true);
  for (Collider2D* collider : Object().GetAll<Collider2D>()) {
    // Only the first capsule found is kept; Jump switches it off for the flight.
    if (!capsule && collider->Shape().kind == Shape2D::Kind::Capsule) capsule = collider;
  }
  for (Axle2D* axle : Object().GetAll<Axle2D>()) wheelJoints2D.push_back(axle);
  for (Part2D* part : Object().GetAllInChildren<Part2D>()) allParts.push_back(part);
  for (Part2D_CPI* part : Object().GetAllInChildren<Part2D_CPI>()) allPartsCPI.push_back(part);
  frontWheelCollision = CounterOf(frontwheel);
  backWheelCollision = CounterOf(backwheel);
  SetExhaust(false);
}

void CarController::OnStart() {
  // The car's frame updates stay off until HandleGameplayStart switches them on.
  SetEnabled(false);
  groundLayerMask = MaskOf(layers::Ground2D);
  carPartLayer = layers::CarPart2D;
  partColliderEnabledOnStart.clear();
  // Kept index for index with allParts, with false for a null part. EnableStartingPartColliders
  // relies on that order.
  for (Part2D* part : allParts) partColliderEnabledOnStart.push_back(part && part->IsColliderEnabled());
  boostObject->SetActive(false);
  if (GameManager* game = GameManager::Instance()) {
    game->OnGameplayStart.Add(this, &CarController::HandleGameplayStart);
    game->OnGameplayStop.Add(this, &CarController::HandleGameplayStop);
  }
}

void CarController::HandleGameplayStart() {
  if (!itsElectricCar) SfxManager::Instance()->PlaySound(Clip::engineStart);
  Car2DParameters::Instance()->UpdateVehicleUpgrades();
  // Part colliders stay off during the run-up and the boost; JumpDelay switches them back on.
  EnableStartingPartColliders(false);
  SetEnabled(true);
  SfxManager::Instance()->PlaySoundLoop(engineClipType());
}

void CarController::HandleGameplayStop() {
  SfxManager::Instance()->StopSound(engineClipType());
  SfxManager::Instance()->StopSound(Clip::engineLoopMedium);
  SetEnabled(false);
}

void CarController::SetVehicleParameters(int level) {
  const Car2DParameters& upgrades = *Car2DParameters::Instance();
  const int driveLevel = Clamp(level, 0, HighestDriveLevel);
  // The boost takes the level as given, while the looked-up values stop at 0 and 100: level 120
  // gives a boost of 19.92 but the speed of level 100.
  boostFactor = level * BoostPerLevel;
  speedF = upgrades.GetSpeed(driveLevel);
  torqueF = upgrades.GetTorque(driveLevel);
  wheelMat->friction = upgrades.GetFriction(driveLevel);
  // Must follow the change of friction, or the tyres would keep the old surface.
  Remount(*frontwheel);
  Remount(*backwheel);
}

void CarController::OnFrame() {
  // Releasing the pointer lets the wheels roll freely. The motor speed reached so far is kept, so
  // the next press resumes from it.
  if (!Input::PointerHeld()) {
    backwheel->SwitchMotorOff();
    frontwheel->SwitchMotorOff();
    return;
  }
  const float blend = Time::DeltaTime() * motorSpeedLerpSpeed;
  // Negative speeds drive forward. A positive one is first replaced by the joint's real speed and
  // eased toward -100 at twice the usual rate, after which the branch below takes it on to
  // -speedF.
  if (currentMotorSpeed > 0) {
    const float turning = (powerOnRearWheels ? frontwheel : backwheel)->JointSpeed();
    currentMotorSpeed = Lerp(turning, TurnaroundMotorSpeed, 2 * blend);
  } else {
    currentMotorSpeed = Lerp(currentMotorSpeed, -speedF, blend);
  }
  motorFront = motorBack = {currentMotorSpeed, torqueF};
  // The flag powerOnRearWheels drives the joint called frontwheel, and powerOnFrontWheels the one
  // called backwheel. The speed read above follows the same pairing.
  if (powerOnRearWheels) frontwheel->SetMotor(motorFront);
  if (powerOnFrontWheels) backwheel->SetMotor(motorBack);
}

void CarController::OnLateFrame() {
  // Changes the exhaust only in frames where the pointer goes down or up, and comes before the
  // flight branch so that it works in the air too.
  if (Input::PointerPressed() || Input::PointerReleased()) SetExhaust(Input::PointerPressed());
  // From the jump on, the speed floor and the pull toward the ramp no longer apply.
  if (afterJump) return UpdateFlight();
  UpdateEnginePitch();
  KeepHorizontalSpeed();
  CheckDistanceFromRamp();
}

void CarController::EnableStartingPartColliders(bool on) {
  for (std::size_t i = 0; i < allParts.size(); ++i) {
    // Parts whose collider was off at the start are left alone in both directions.
    if (Part2D* part = allParts[i]; part && partColliderEnabledOnStart[i]) part->EnableCollider(on);
  }
}

void CarController::SetExhaust(bool on) {
  for (ParticleSystem* exhaust : exhoustParticles) exhaust->emissionEnabled = on;
}

void CarController::UpdateEnginePitch() {
  const float pitch = std::max(PitchPerSpeed * Length(carRigid->Velocity()), enginePitchMin);
  SfxManager::Instance()->SetSoundPitch(engineClipType(), pitch);
  // While the pointer is held, the pitch reached becomes the floor, so it cannot drop: 25 metres a
  // second gives 0.9, and slowing to 20 keeps 0.9 instead of 0.72. Release puts the floor back to
  // idle.
  enginePitchMin = Input::PointerHeld() ? pitch : IdleEnginePitch;
}

void CarController::KeepHorizontalSpeed() {
  const Vec2 velocity = carRigid->Velocity();
  // Works like the pitch floor: while the pointer is held, a fall from 12 to 11 is put back to 12,
  // and the vertical speed is untouched. Without the pointer, the floor follows the car down.
  if (Input::PointerHeld() && velocity.x < minVelocityX) {
    carRigid->SetVelocity({minVelocityX, velocity.y});
  } else {
    minVelocityX = velocity.x;
  }
}

void CarController::CheckDistanceFromRamp() {
  const Vec2 down = -Trans().Up();
  const auto ground = World2D::Raycast(Trans().Position(), down, RampRayLength, groundLayerMask);
  // The pull grows with the excess gap: 0.02 metres too far gives a force of 100. With no ground
  // within the ray's 10 metres there is no pull.
  if (ground && ground->distance > expectedRampDistance) {
    carRigid->AddForce(down * (ground->distance - expectedRampDistance) * RampPullPerMetre);
  }
}

void CarController::OnTriggerEnter2D(Collider2D& other) {
  // Triggers count only while the car is enabled, that is, between the start and the stop of
  // gameplay.
  if (!Enabled() || other.Get<ShowParticleTrigger>()) return;
  // Since Jump sets afterJump, a second launch trigger cannot start another jump.
  if (JumpTrigger* launch = other.Get<JumpTrigger>(); launch && !afterJump) {
    launch->TriggerNow();
    Jump();
  } else if (other.Get<SetParametersTrigger>()) {
    // Switched off so that it cannot fire a second time.
    other.SetEnabled(false);
  }
}

void CarController::Jump() {
  GameManager::Instance()->SetTimescaleAfterjump();
  startHopPos = Trans().Position();
  // The horizontal distance from the take-off point to the finish, in whole metres.
  maxDistance = RoundToInt(FinishTrigger::FinishWorldPos().x - startHopPos.x);
  if (CameraMove2D* camera = CameraMove2D::Instance()) camera->VehicleWasJumped();
  afterJump = true;
  if (cf2d) cf2d->SetEnabled(false);
  if (capsule) capsule->SetEnabled(false);
  StartRoutine(JumpDelay(), JumpDelayName);
  StartRoutine(AirTimeCor(), AirTimeCorName);
  // Raised last, so listeners already find afterJump set and the take-off point and distance
  // filled in.
  OnJump.Raise();
}

Routine CarController::JumpDelay() {
  constexpr float EngineVolumeInFlight = 0.5f;
  SfxManager& sfx = *SfxManager::Instance();
  // The engine loop is stopped here so that it can start again below at half volume, under the
  // boost and flight sounds.
  sfx.StopSound(engineClipType());
  sfx.PlaySound(Clip::boostStart);
  sfx.PlaySoundLoop(Clip::boostLoop);
  sfx.PlaySoundLoop(Clip::flyLoop);
  sfx.PlaySoundLoop(engineClipType(), 1, EngineVolumeInFlight);
  boostObject->SetActive(true);

  // Half a second is a whole number of steps; rounding in the clock must not let one more in.
  constexpr double ClockTolerance = 1e-6;
  const double start = Time::PreciseNow();
  for (double elapsed = 0; elapsed < BoostSeconds - ClockTolerance; elapsed = Time::PreciseNow() - start) {
    // The push grows evenly from 0 toward boostFactor, along the current direction of travel. With
    // steps of 0.02 seconds there are 25 pushes, which add 12 times boostFactor in all: a factor
    // of 1.66 adds about 19.9 metres a second.
    const float push = boostFactor * static_cast<float>(elapsed) / BoostSeconds;
    carRigid->SetVelocity(carRigid->Velocity() + Normalized(carRigid->Velocity()) * push);
    Vibration::PlayLightVibe();
    // One push for each physics step keeps the total boost independent of the frame rate.
    co_await PhysicsStep{};
  }

  boostObject->SetActive(false);
  afterJumpDelay = true;
  SfxManager::Instance()->StopSound(Clip::boostLoop);
  // The colliders return before OnJumpDelay is raised, so its listeners find the parts solid again
  // and afterJumpDelay set.
  EnableStartingPartColliders(true);
  OnJumpDelay.Raise();
}

}  // namespace game
