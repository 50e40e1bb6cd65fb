// The 2D car in flight, in its crashes and at the end of the run.

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/math/scalars.h"
#include "engine/physics2d/axle_2d.h"
#include "engine/physics2d/collision_2d.h"
#include "engine/physics2d/world_2d.h"
#include "engine/time/time.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/car2d/part_2d_cpi.h"
#include "game/driving/car2d/thrown_motion.h"
#include "game/driving/car2d/wheel_collisions.h"
#include "game/driving/effects/particle_controller.h"
#include "game/driving/layers.h"
#include "game/driving/readouts/distance_manager.h"
#include "game/driving/triggers/finish_trigger.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/feedback/vibration.h"
#include "game/flow/game_manager.h"
#include "game/progression/results/result_screen_manager.h"
#include "game/progression/wallet/coins_manager.h"

using namespace engine;

namespace game {
namespace {

using Clip = SfxManager::ClipType;

// The cap is tested before the growth is added, so the last step can carry the payment a little
// past 100, where it then stays.
constexpr float HighestAirPayment = 100;
constexpr float AirPaymentGrowth = 33;  // By the second of the frame in which an interval ends.
constexpr float AirDetachChance = 0.25f;
constexpr float EarliestAirDetach = 2.5f, LatestAirDetach = 5;

constexpr float HardHitSpeed = 25;
constexpr float HardHitParticleChance = 0.7f;
constexpr float SparklesPerSpeed = 0.3f;
constexpr float HornMass = 10, HornChance = 0.5f, HornInterval = 3;

constexpr float StoppedSpeed = 1.25f;
constexpr float RestingOnRoofSpeed = 3.5f;
/// The cosine of the tilt past which the car is upside down.
constexpr float UpsideDownCosine = -0.5f;
constexpr int CounterOnly = -1;

}  // namespace

// Has no exit of its own and runs until StopFlightRoutines stops it by name. A contact does not
// cut the current wait short; it is only noticed when the wait ends, and then a full new wait
// begins. With a delay of 1.25 s, a touch at 0.5 s fails the test at 1.25 s, and the first payment
// comes at 2.5 s at the earliest.
Routine CarController::AirTimeCor() {
  CoinsManager::Instance()->ShowAirCoins();
  while (true) {
    co_await RealSeconds{airTimeStartDelay};
    float airTimeSeconds = 0;
    float payment = airTimeCoinsIncrease;
    // Rolled once for each stretch of air time, so a stretch throws off one part at most. The
    // detach time counts from the first payment, not from the last contact.
    bool detachPending = Random::Value() <= AirDetachChance;
    const float detachTime = Random::Range(EarliestAirDetach, LatestAirDetach);

    // Reading the flag also clears it, so one contact ends one stretch and the next wait starts
    // with a clean flag.
    while (!std::exchange(airTimeReset, false)) {
      ResultScreenManager::Instance()->AddTotalReward(RoundToInt(payment));
      CoinsManager::Instance()->AddAirCoins(RoundToInt(payment));
      co_await RealSeconds{airTimeCoinsInterval};
      airTimeSeconds += airTimeCoinsInterval;
      if (payment < HighestAirPayment) payment += AirPaymentGrowth * Time::DeltaTime();
      // Looks at the flag without clearing it, because the loop condition still has to see the
      // contact and end the stretch.
      if (!airTimeReset && detachPending && airTimeSeconds >= detachTime) {
        detachPending = false;
        ThrowOffFrontPart();
      }
    }
  }
}

// The bar starts at the car's own x and rises with each better candidate, so only a detachable
// panel ahead of the car's position can be chosen. With none there, nothing happens.
void CarController::ThrowOffFrontPart() {
  Part2D_CPI* foremost = nullptr;
  for (Part2D_CPI* part : allPartsCPI) {
    const float ahead = (foremost ? foremost->Position() : Trans().Position()).x;
    if (part->CanDetach() && part->Position().x > ahead) foremost = part;
  }
  if (foremost) foremost->EnableRigid(true, true);
}

// Contacts during the launch boost are ignored. After it, the air time is reset before the layer
// test, so even a touch of the car's own parts interrupts the payments, though it gives no
// effects.
void CarController::OnCollisionEnter2D(const Collision2D& hit) {
  if (!afterJumpDelay) return;
  airTimeReset = true;
  if (std::exchange(itsFirstHit, false)) SfxManager::Instance()->StopSound(Clip::flyLoop);
  if (hit.other->Layer() == carPartLayer) return;

  // The test for contact points comes first because front() needs at least one.
  if (!hit.points.empty() && Length(MyVelocity()) > HardHitSpeed && Random::Value() <= HardHitParticleChance &&
      hit.other->Tag() != DontDestroyCarTag) {
    ParticleController::Instance()->PlayParticles({hit.points.front(), 0}, ParticleController::Type::hitParticles,
                                                  Trans());
  }
  Vibration::PlayMediumVibe();
  // The tag marks an object that has already sounded. Later hits on it still vibrate and can spray
  // particles, but play no hit sound.
  if (hit.other->Tag() == SoundFiredTag) return;
  hit.other->SetTag(std::string(SoundFiredTag));
  PlayHitSound(hit);
}

// The horn needs a body of mass 10 or more, 3 s since the last horn and a one in two roll.
// Otherwise one of the three hit clips plays, so a heavy body can sound like a light one.
void CarController::PlayHitSound(const Collision2D& hit) {
  const bool isHeavy = hit.otherBody && hit.otherBody->Mass() >= HornMass;
  if (isHeavy && Time::Now() > nextHornSoundTime && Random::Value() <= HornChance) {
    nextHornSoundTime = Time::Now() + HornInterval;
    return SfxManager::Instance()->PlaySound(Clip::hitHorn);
  }
  constexpr std::array Hits{Clip::hit1, Clip::hit2, Clip::hit3};
  const Clip clip = Hits[Random::Range(0, static_cast<int>(Hits.size()))];
  SfxManager::Instance()->PlaySound(clip, 1, Random::Range(0.85f, 1.15f), 0, false);
}

void CarController::OnCollisionStay2D(const Collision2D& hit) {
  if (!afterJumpDelay) return;
  airTimeReset = true;
  if (hit.other->Layer() == CarLayerValue()) return;
  // The number of sparkles at each contact point follows the speed: 20 m/s gives 6, and below
  // about 1.6 m/s it rounds to 0.
  const int count = RoundToInt(SparklesPerSpeed * Length(MyVelocity()));
  for (const Vec2& point : hit.points) {
    ParticleController::Instance()->ShowParticle({point, 0}, ParticleController::Type::sparkles, count);
  }
}

// Wheel contacts count only once itsFirstHit is cleared, which OnCollisionEnter2D does at the
// body's first collision after the boost.
void CarController::NoteWheelContact() {
  if (Enabled() && afterJumpDelay && !itsFirstHit) airTimeReset = true;
}

void CarController::UpdateFlight() {
  constexpr float DrivingOnVolume = 0.66f;
  if (Input::PointerHeld() && AnyWheelsTouchingSomething()) {
    SfxManager::Instance()->PlaySoundLoop(Clip::engineLoopMedium, 1, DrivingOnVolume);
  } else {
    SfxManager::Instance()->StopSound(Clip::engineLoopMedium);
  }
  // Holds the car level in its spin, frame by frame, until the boost is over; from then on it can
  // rotate freely.
  if (!afterJumpDelay) carRigid->SetAngularVelocity(0);
  // The finish zone and the flag see a car put at the end only in the next physics step.
  if (!arrivingAtTheEnd) CheckGameOver();
}

// The distance runs along x from startHopPos and is negative behind it. The readout may be absent,
// but the result screen's total is written in any case.
void CarController::ReportDistance(int outOf) const {
  const int currentDistance = RoundToInt(Trans().Position().x - startHopPos.x);
  if (DistanceManager* readout = DistanceManager::Instance()) readout->SetDistance(currentDistance, outOf);
  ResultScreenManager::Instance()->totalDistance = currentDistance;
}

// The distance is reported first, so the readout is current even in the frame that ends the run.
// Being too slow is tested before lying on the roof, and neither ending throws off parts.
void CarController::CheckGameOver() {
  ReportDistance(maxDistance);
  if (CheckVelocity()) return GameOver(false);
  if (!LiesOnRoof()) return;
  if (IgnoreGameOverUpsideDown) return TriggeredGameOverUpsideDownEvent.Raise();
  GameOver(false);
}

// Inside a forgiving zone a stopped car raises the event on every call and the answer is false.
// Elsewhere, a held pointer or key keeps a stopped car in the run.
bool CarController::CheckVelocity() const {
  const bool stopped = Length(MyVelocity()) < StoppedSpeed;
  if (IgnoreGameOverVelocity) {
    if (stopped) TriggeredGameOverVelocityEvent.Raise();
    return false;
  }
  return stopped && !Input::PointerHeld() && Input::Game().keysHeld.none();
}

// The ray follows the car's own up direction, which points at the ground once the car is upside
// down. A cosine of -0.5 means a tilt of more than 120 degrees, so a car on its side does not
// count.
bool CarController::LiesOnRoof() const {
  const Vec2 up = Trans().Up();
  return Length(MyVelocity()) < RestingOnRoofSpeed && up.y < UpsideDownCosine &&
         World2D::Raycast(Trans().Position(), up, rolloverDistance, groundLayerMask);
}

void CarController::StopFlightRoutines() {
  StopRoutine(JumpDelayName);
  StopRoutine(AirTimeCorName);
  boostObject->SetActive(false);
}

// Disabling the component comes first: it makes the enabled test turn away repeated calls, such as
// those from several obligatory parts breaking.
void CarController::GameOver(bool destroyCar) {
  if (!Enabled()) return;
  SetEnabled(false);
  // Must precede AddDistanceToTotalReward, since it writes the final totalDistance.
  ReportDistance(CounterOnly);
  ResultScreenManager::Instance()->AddDistanceToTotalReward();
  StopFlightRoutines();
  SetExhaust(false);
  if (frontWheelCollision) frontWheelCollision->DisableCollisions();
  if (backWheelCollision) backWheelCollision->DisableCollisions();

  if (destroyCar) {
    // Panels that are already off, or that came off with a connected one earlier in this loop,
    // return at their own enabled test.
    for (Part2D_CPI* part : allPartsCPI) part->EnableRigid(true, false);
  }
  // An intact car that has finished keeps its wheels on their axles.
  if (destroyCar || !FinishTrigger::IsDone) ReleaseWheels(destroyCar);
  GameManager::Instance()->EndGameplay(true);
}

void CarController::ReleaseWheels(bool thrown) {
  for (Axle2D* axle : wheelJoints2D) axle->SetEnabled(false);
  if (!thrown) return;
  // Each wheel draws its own random motion from the car's current one, so they scatter.
  for (Body2D* wheel : WheelBodies()) ThrownMotion::Flung(*carRigid, ThrownMotion::Clockwise).GiveTo(*wheel);
}

void CarController::TryGameOver() {
  if (afterJump) return GameOver(true);
  GameManager::Instance()->ResetGameplay();
}

// Jump comes before StopFlightRoutines, so a flight routine that it starts is stopped as well. The
// speeds are cleared before the body turns kinematic, which then holds the car in place.
void CarController::TeleportAtTheEnd() {
  if (!afterJump) Jump();
  StopFlightRoutines();
  // Moving the object takes the wheels and parts along, and what reads the car's place in this frame finds it there.
  Trans().SetPose(FinishTrigger::FinishWorldPos(), {});
  SetMyVelocity({});
  carRigid->SetAngularVelocity(0);
  carRigid->SetKinematic(true);
  StartRoutine(ArriveAtTheEnd(), ArriveAtTheEndName);
}

// A parked car has speed 0, below StoppedSpeed, so without this flag CheckGameOver could end the
// run before the finish has registered the car.
Routine CarController::ArriveAtTheEnd() {
  arrivingAtTheEnd = true;
  co_await PhysicsStep{};
  arrivingAtTheEnd = false;
}

}  // namespace game
