/*
 * Marks the level as finished while a car is in the zone, in done for this zone and in the static
 * IsDone for code that does not know the zone. AwaitsEntry and AwaitsExit gate the changes, so
 * further colliders of the car entering while done is set do nothing. The 2D car raises events,
 * while the 3D one switches the result page's particles.
 */
#include "game/driving/triggers/finish_trigger.h"

#include "engine/physics2d/collider_2d.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/progression/results/result_screen_manager.h"

using namespace engine;

namespace game {
namespace {

// What a braking zone leaves of the 2D car's motion.
constexpr float SpeedKept = 0.1f;
constexpr float SpinKept = 0.15f;

}  // namespace

Vec3 FinishTrigger::FinishWorldPos() {
  return OverrideTrans ? OverrideTrans->Position() : ZoneTrans ? ZoneTrans->Position() : Vec3(0);
}

void FinishTrigger::OnCreate() {
  ZoneTrans = Trans();
  OverrideTrans = overrideEndPosition;
  done = IsDone = false;
  if (!endPosTrans) endPosTrans = Trans();
  OnFinishExitEvent.Raise();
}

// A finish point that outlives its zone is no longer the level's finish.
void FinishTrigger::OnDestroy() {
  IsDone = false;
  ZoneTrans = OverrideTrans = nullptr;
}

void FinishTrigger::OnTriggerEnter2D(Collider2D& other) {
  const CarController* car = other.Object().GetInParents<CarController>();
  if (!car || !AwaitsEntry()) return;
  // Both flags are set before the event is raised, so its listeners already find IsDone true.
  done = IsDone = true;
  if (disableCarRigidOnTrigger) {
    Body2D& body = car->CarRigid();
    // A speed of 20 drops to 2, and a spin of 100 to 15.
    body.SetVelocity(body.Velocity() * SpeedKept);
    body.SetAngularVelocity(body.AngularVelocity() * SpinKept);
    // Once disabled, AwaitsExit is false as well, so leaving the zone no longer undoes the finish.
    SetEnabled(false);
  }
  OnFinishEnterEvent.Raise();
}

void FinishTrigger::OnTriggerExit2D(Collider2D& other) {
  if (!AwaitsExit() || !other.Object().GetInParents<CarController>()) return;
  done = IsDone = false;
  OnFinishExitEvent.Raise();
}

void FinishTrigger::OnTriggerEnter3D(Collider3D& other) {
  const RearWheelDrive* car = RearWheelDrive::Of(other);
  if (!car || !AwaitsEntry()) return;
  done = IsDone = true;
  ResultScreenManager::Instance()->SetResultPageParticles(true);
  if (disableCarRigidOnTrigger) {
    car->Rigid()->SetKinematic(true);
    SetEnabled(false);
  }
}

void FinishTrigger::OnTriggerExit3D(Collider3D& other) {
  if (!AwaitsExit() || !RearWheelDrive::Of(other)) return;
  done = IsDone = false;
  ResultScreenManager::Instance()->SetResultPageParticles(false);
}

}  // namespace game
