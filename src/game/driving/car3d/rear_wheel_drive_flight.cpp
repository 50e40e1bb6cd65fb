// The car from its launch to the end of the run.

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics3d/collision_3d.h"
#include "engine/physics3d/constant_force_3d.h"
#include "engine/physics3d/physics_3d.h"
#include "engine/physics3d/suspension.h"
#include "engine/render/renderable.h"
#include "game/driving/cameras/camera_move.h"
#include "game/driving/car3d/car_damage_controller.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/driving/car3d/rigid_event_sender.h"
#include "game/driving/car3d/wheel_controls.h"
#include "game/driving/effects/effect_maker.h"
#include "game/driving/effects/particle_controller.h"
#include "game/driving/layers.h"
#include "game/driving/markers/flag_marker.h"
#include "game/driving/readouts/speed_particles_controller.h"
#include "game/driving/readouts/speedometer.h"
#include "game/driving/triggers/finish_trigger.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/feedback/vibration.h"
#include "game/flow/game_manager.h"
#include "game/progression/levels/level_select_controller.h"
#include "game/progression/live_ops/live_ops_manager.h"
#include "game/progression/results/result_screen_manager.h"
#include "game/progression/scoring/points_manager.h"
#include "game/progression/upgrades/car_parameter_manager.h"
#include "publishing/bridge/region_utils.h"
#include "publishing/bridge/remote_value_controller.h"

namespace game {

using namespace engine;

namespace {

// Remote variant 1 lets a run end in place only in the Chinese region and 2 everywhere; with any
// other number, such as 0, CanUseSoftReset returns false.
constexpr const char* UseSoftResetKey = "_GAME_SHOW_END_PANEL_VARIANT";
enum SoftResetVariant { InChinaOnly = 1, Everywhere = 2 };

// StartBarellRoll starts the routine under this name and both Land and SoftResetGameplay stop it
// by the same name.
constexpr const char* BarellRollRoutine = "BarellRollCor";

/// Real seconds after the launch in which a touch is still the ramp's.
constexpr double RampClearance = 0.5;
constexpr float JumpSpeedDelay = 0.25f, DamageDelay = 1;
constexpr float SparksPerSpeed = 0.4f;
/// Kilograms from which what the car hits is taken for another car.
constexpr float HornMass = 499;

void PlayHitSound() {
  constexpr std::array Hits{ClipType::hit1, ClipType::hit2, ClipType::hit3};
  // The 3 has to follow the number of clips in Hits.
  const ClipType clip = Hits[Random::Range(0, 3)];
  SfxManager::Instance()->PlaySound(clip, 1, Random::Range(0.95f, 1.05f), 0, false);
}

// The layer alone decides, so whatever else lies on the Car layer counts as a part too.
bool IsOwnPart(const Collision3D& hit) { return hit.other->Layer() == layers::Car; }

// The mode is tested first, so LiveOpsManager is asked only in live ops.
bool IsMissionLost() { return GameManager::liveOps && LiveOpsManager::Instance()->IsLiveOpsFail(); }

}  // namespace

// Switches the car from driving to flight. Setting afterJump is what opens the collision handlers,
// the soft reset and the teleport, while delayed work such as the jump speed, the thaw and the
// damage events goes to routines of its own.
void RearWheelDrive::Jump() {
  const LevelSelectController& level = *LevelSelectController::Instance();
  GameManager::Instance()->SetTimescaleAfterjump();
  PointsManager::Instance()->StartCheckingPoints();
  if (constantForce) constantForce->SetEnabled(false);
  // These colliders take over from capsuleHelper, which goes off further down; without them the
  // car would have nothing solid left to land on.
  carDamageController->EnableColliders();

  allowBoost = true;
  boostVelocity = CarParameterManager::Instance()->currentParameters.jumpBoost;
  boostVelocityScaleFactor = level.GetUpBoostScaleFactor();
  CameraMove::Instance()->SetState(CameraMove::State::jump);
  flyParticles->SetActive(true);

  startHopPos = rigid->Position();
  flying = afterJump = true;
  // IsClearOfRamp counts from here on the real clock, so the time scale set above does not stretch
  // the half second.
  jumpTime = Time::PreciseRealNow();
  suspension->dampingRatio = defaultDampingRatio;
  suspension->naturalFrequency = defaultNaturalFrequency;
  capsuleHelper->SetActive(false);

  StartRoutine(GetJumpSpeed());
  if (auto* streaks = SpeedParticlesController::Instance()) streaks->FadeOutParticle();
  if (Input::PointerHeld()) EnableBoost();
  SfxManager::Instance()->StopSound(engineClipType());

  if (GameManager::liveOps || level.FreezeRotationAtJump()) {
    // The present constraints are read as an argument before the next line freezes the rotation.
    // In the other order the routine would bring back the freeze itself.
    StartRoutine(RestoreRigidbodyConstraints(rigid->Constraints(), level.FreezeRotationDelay()));
    rigid->SetConstraints(Rigidbody3D::FreezeRotation);
  }
  StartRoutine(EnableDamageCollisions(DamageDelay));
  additionalEvents.OnCarJump();
}

// Takes the speed a quarter of a second into the flight, not at the moment of launch. The points
// come from the readout's own currentSpeed, so without a readout neither is recorded.
Routine RearWheelDrive::GetJumpSpeed() {
  co_await Seconds{JumpSpeedDelay};
  Speedometer* readout = Speedometer::Instance();
  if (!readout) co_return;
  readout->SetJumpSpeed(ToKilometresPerHour(forwardSpeed));
  PointsManager::Instance()->AddJumpSpeedPoints(readout->currentSpeed);
}

// A level delay of 0 still freezes the rotation for 0.1 seconds, while 0.4 stays 0.4. Outside live
// ops the torque follows the thaw, because a frozen rotation would swallow it.
Routine RearWheelDrive::RestoreRigidbodyConstraints(unsigned constraints, float delay) {
  co_await Seconds{std::max(delay, 0.1f)};
  rigid->SetConstraints(constraints);
  if (GameManager::liveOps) co_return;
  const float backFlip = Random::Range(-13000.f, -12000.f);
  rigid->AddTorque(axis::Right * backFlip * LevelSelectController::Instance()->RotateAfterFreezeFactor());
}

// RigidEventSender forwards nothing until this has run, so the parts that listen to it miss the
// first second of contacts after the launch.
Routine RearWheelDrive::EnableDamageCollisions(float delay) {
  co_await Seconds{delay};
  carDamageController->EnableCollislions();
  RigidEventSender::AllowSendEvents = true;
}

// With a launch at 20.0 this turns true just after 20.5, and before a launch it is false whatever
// the clock says.
bool RearWheelDrive::IsClearOfRamp() const { return afterJump && Time::PreciseRealNow() > jumpTime + RampClearance; }

void RearWheelDrive::OnCollisionStay3D(const Collision3D& hit) {
  ParticleController* particles = ParticleController::Instance();
  // At a speed of 20 each contact point gets 8 sparks, and at 1 the 0.4 rounds to none, which
  // skips the loop.
  const int count = afterJump && !IsOwnPart(hit) ? RoundToInt(Speed() * SparksPerSpeed) : 0;
  if (!particles || count == 0) return;
  for (const ContactPoint3D& contact : hit.contacts) {
    particles->ShowParticle(contact.point, ParticleController::Type::sparkles, count);
  }
}

void RearWheelDrive::OnCollisionEnter3D(const Collision3D& hit) {
  if (INACTIVE || !afterJump) return;
  // A hit on a body arms the landing as well, though only static ground completes it. The |= keeps
  // the flag that TeleportAtTheEnd has set, even while the car is not yet clear of the ramp.
  landing |= IsClearOfRamp();
  if (landing) carDamageController->AddCollisionVector(hit.relativeVelocity);
  if (hit.rigidbody) return HitBody(hit);

  if (IsClearOfRamp() && !IsOwnPart(hit)) {
    Vibration::PlayMediumVibe();
    PlayHitSound();
  }
  NoteFirstHit();
  // Later touches arm `landing` again, so `braking` is what limits the run to one landing.
  if (landing && !braking && !rigid->IsKinematic()) Land();
}

void RearWheelDrive::HitBody(const Collision3D& hit) {
  rigid->interpolation = Rigidbody3D::Interpolation::Interpolate;
  if (hit.other->Tag() != tags::HitPointAdded && !IsOwnPart(hit)) {
    // The new tag marks the object as counted, so a second hit on it shows no notification. Its
    // former tag is lost.
    hit.other->SetTag(std::string(tags::HitPointAdded));
    PointsManager::Instance()->ShowHitNotification(hit.contacts.front().point);
  }
  if (IsClearOfRamp() && !IsOwnPart(hit)) {
    Vibration::PlayMediumVibe();
    // A body of 499 sounds the horn, one of 498 a random hit clip.
    if (hit.rigidbody->Mass() >= HornMass) {
      SfxManager::Instance()->PlaySound(ClipType::hitHorn);
    } else {
      PlayHitSound();
    }
  }
  NoteFirstHit();
}

void RearWheelDrive::NoteFirstHit() {
  // The order matters: a touch on the ramp leaves through the first test and does not use up
  // afterFirstHit.
  if (!IsClearOfRamp() || std::exchange(afterFirstHit, true)) return;
  SfxManager::Instance()->StopSound(ClipType::flyLoop);
  additionalEvents.OnFirstCollision();
}

void RearWheelDrive::Land() {
  braking = true;
  CameraMove::Instance()->SetState(CameraMove::State::landing);
  rigid->SetConstraints(Rigidbody3D::None);
  StartRoutine(BrakingCor());
  flyParticles->SetActive(false);
  ScoreLanding();
  // The roll sets the rotation anew in each frame and would otherwise go on turning the car on the
  // ground.
  StopRoutine(BarellRollRoutine);
  flying = false;
}

void RearWheelDrive::ScoreLanding() {
  // Cleared ahead of the live ops exit, so the flag is reset in both modes.
  landing = false;
  if (GameManager::liveOps) return;
  // Only the way along world z counts: from 100 to 340 gives 240, however far the car drifted
  // sideways.
  const float distance = rigid->Position().z - startHopPos.z;
  if (auto* readout = Speedometer::Instance()) readout->SetLandingDistance(distance);
  PointsManager::Instance()->AddDistancePoints(distance);
}

// Carries the run from touchdown to its end: half a second of rolling, forced braking with two
// swerves, then two checks that the car stands. Each exit on the way leaves the ending to someone
// else.
Routine RearWheelDrive::BrakingCor() {
  allowBoost = false;
  co_await RealSeconds{0.5};
  forceBraking = true;
  co_await Swerve();
  if (Speed() > minVelocityMagnitude) co_await RealSeconds{1.25};
  co_await Swerve();
  co_await WaitUntilStanding();
  // A soft reset has ended the run in its own way.
  if (hasReseted) co_return;
  if (IsMissionLost()) {
    GameManager::Instance()->ResetGameplay();
    co_return;
  }
  co_await RealSeconds{1};
  // Something may have pushed the car again during that second.
  co_await WaitUntilStanding();
  // A soft reset within the last second has made the body kinematic and called Finish already;
  // going on would add the total distance twice.
  if (rigid->IsKinematic()) co_return;

  allowInputBoost = false;
  DisableBoost();
  Finish();
  if (GameManager::liveOps) co_return;
  PlantFlag();
  Vibration::PlayMediumVibe();
  StartRoutine(WaitForEndGameplay());
}

// Eases the steering towards a target fixed on entry and gives up once the car stands. With
// maxAngle 30, a yaw of 2 gives sin 0.909 and a target of 27.3 degrees, a yaw of 4 gives -22.7.
// Lerp only creeps up on the target, hence the tolerance.
Routine RearWheelDrive::Swerve() {
  constexpr float SteeringRate = 3, CloseEnough = 0.1f;
  // The sine gets degrees on purpose: a car that is a little askew then swerves a lot, and either way.
  const float target = maxAngle * std::sin(Trans().EulerAngles().y);
  while (Speed() > minVelocityMagnitude && std::abs(currentAngle - target) > CloseEnough) {
    currentAngle = Lerp(currentAngle, target, SteeringRate * Time::DeltaTime());
    co_await NextFrame{};
  }
}

// Lets at least one frame pass, even when the car stands already.
Routine RearWheelDrive::WaitUntilStanding() {
  do {
    co_await NextFrame{};
  } while (Speed() > minVelocityMagnitude);
}

void RearWheelDrive::Finish() {
  finished = true;
  CameraMove& camera = *CameraMove::Instance();
  camera.finishTargetCameraPos = Trans().Position();
  camera.SetState(CameraMove::State::finish);
  if (GameManager::liveOps) return;
  if (auto* readout = Speedometer::Instance()) readout->SetFinalDistance(currentDistanceFloat);
  PointsManager::Instance()->AddTotalDistancePoints(currentDistanceFloat);
  ResultScreenManager::Instance()->totalDistance = RoundToInt(currentDistanceFloat);
}

void RearWheelDrive::PlantFlag() const {
  // The offset is in world axes, whichever way the car points: a car at x 0 and height 0 is probed
  // from x 3.5 and height 10. Where the ray finds no ground, no flag appears.
  const Vec3 probe = Trans().Position() + Vec3(itsWideVehicle ? 5.5f : 3.5f, 10, 0);
  const auto ground = Physics3D::Raycast(probe, -axis::Up);
  if (ground && FlagMarker::Instance()) FlagMarker::Instance()->Show(ground->point, ground->collider->Trans());
}

Routine RearWheelDrive::WaitForEndGameplay() {
  constexpr float Pause = 0.15f;
  const Ref<PointsManager> points = PointsManager::Instance();
  points->SetSpeedUp(true, true);
  co_await Seconds{Pause};
  // The flag is first read after the pause and one more frame, so banners that start within that
  // time are waited for too.
  do {
    co_await NextFrame{};
  } while (points->pointsNotificationCorutineRunning);
  co_await Seconds{Pause};
  GameManager::Instance()->EndGameplay();
}

bool RearWheelDrive::CanUseSoftReset() const {
  if (!afterJump || hasReseted) return false;
  const int variant = Utils::RemoteValueController::GetParameter(UseSoftResetKey, static_cast<int>(InChinaOnly));
  return variant == Everywhere || (variant == InChinaOnly && Utils::RegionUtils::IsChineseRegion());
}

bool RearWheelDrive::AwaitsResults() const { return finished && !GameManager::liveOps; }

void RearWheelDrive::TrySoftResetGameplay() {
  // A restart now would throw away the coins and the finish that the run has earned.
  if (AwaitsResults()) return;
  if (CanUseSoftReset()) return SoftResetGameplay(true);
  GameManager::Instance()->ResetGameplay();
}

void RearWheelDrive::SoftResetGameplay(bool destroyCar) {
  // A run that has finished already is not paid and ended a second time.
  if (finished || std::exchange(hasReseted, true)) return;
  allowInputBoost = false;
  DisableBoost();
  SfxManager::Instance()->StopSound(ClipType::flyLoop);
  const bool hadLanded = std::exchange(braking, true);
  allowBoost = false;
  flyParticles->SetActive(false);
  // A touch after the landing sets `landing` again, so hadLanded is needed to keep the distance
  // from being scored twice. A car that has touched nothing since the ramp gets no landing
  // distance.
  if (landing && !hadLanded) ScoreLanding();
  StopRoutine(BarellRollRoutine);
  flying = false;
  Finish();

  Vibration::PlayMediumVibe();
  // Holds the car where it is, and also tells OnCollisionEnter3D and BrakingCor that the run is
  // over.
  rigid->SetKinematic(true);
  for (Renderable* renderer : renderers) {
    if (renderer) renderer->SetEnabled(false);
  }
  if (destroyCar && ParticleController::Instance()) {
    ParticleController::Instance()->PlayParticles(Trans().Position(), ParticleController::Type::destroyParticles);
  }
  SplashIfOverWater();

  if (!GameManager::liveOps) StartRoutine(WaitForEndGameplay());
  // A lost mission implies live ops, so this never meets the routine started above.
  if (IsMissionLost()) GameManager::Instance()->ResetGameplay();
}

void RearWheelDrive::SplashIfOverWater() const {
  constexpr float Reach = 50;
  const Vec3 probe = Trans().Position() + axis::Up * (itsWideVehicle ? 15.f : 10.f);
  // The ray sees only the Water layer, so ground in between does not stop it. Starting 10 above
  // the car, it finds water down to 40 below it, or 35 for a wide vehicle.
  const auto water = Physics3D::Raycast(probe, -axis::Up, Reach, MaskOf(layers::Water));
  if (!water) return;
  SfxManager::Instance()->PlaySound(ClipType::waterSplash);
  if (auto* effects = Effects::EffectMaker::Instance())
    effects->Show(Effects::EffectTypeEnum::WaterSplash, water->point);
}

void RearWheelDrive::TeleportAtTheEnd() {
  const FinishTrigger* finish = afterJump ? Scenes::Find<FinishTrigger>() : nullptr;
  if (!finish || !finish->endPosTrans) return;
  rigid->MovePosition(finish->endPosTrans->Position());
  rigid->MoveRotation({});
  // The next static touch then counts as the landing, even within the ramp's half second.
  landing = true;
}

void RearWheelDrive::StartBarellRoll() { StartRoutine(BarellRollCor(), BarellRollRoutine); }

// Adds the turned angle to the rotation read at the start, which overrides other turning
// meanwhile. A full turn takes 360 / 300 = 1.2 seconds of game time.
Routine RearWheelDrive::BarellRollCor() {
  constexpr float DegreesPerSecond = 300;
  const Vec3 start = EulerAngles(rigid->Rotation());
  for (float turned = 0; turned < 360;) {
    turned += Time::DeltaTime() * DegreesPerSecond;
    rigid->MoveRotation(Euler(start + Vec3(0, 0, turned)));
    co_await NextFrame{};
  }
}

// Runs on real time, since the scaled delta would shrink along with the scale. From 1 it falls to
// 0.1 in about 0.09 seconds, stays for 0.5 and climbs back to 1 in 0.9.
Routine RearWheelDrive::SloMoCor() {
  constexpr float Slowest = 0.1f, SlowingRate = 10;
  for (float scale = Time::TimeScale(); scale > Slowest;) {
    scale = Clamp01(scale - SlowingRate * Time::RealDeltaTime());
    Time::SetTimeScale(scale);
    co_await NextFrame{};
  }
  // The last step can overshoot: one frame of 0.1 seconds takes the scale from 1 straight to 0,
  // which would stop the game.
  Time::SetTimeScale(Slowest);
  co_await RealSeconds{0.5};
  for (float scale = Slowest; scale < 1;) {
    co_await NextFrame{};
    scale = Clamp01(scale + Time::RealDeltaTime());
    Time::SetTimeScale(scale);
  }
}

}  // namespace game
