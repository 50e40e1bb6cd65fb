/*
 * Counts hits on a panel and takes it off the car when they run out or when the car orders it.
 * Coming off turns the kinematic trigger into a free solid body, passes the car's motion on to it,
 * takes connected panels along and uncovers those beneath. The enabled state doubles as the mark
 * of being attached, so a panel comes off once.
 */
#include "game/driving/car2d/part_2d_cpi.h"

#include "engine/math/random.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/time/time.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/car2d/thrown_motion.h"
#include "game/driving/layers.h"

using namespace engine;

namespace game {
namespace {

/// Game seconds within which further hits count as the same one.
constexpr float HitInterval = 1;
/// Real seconds from losing the part above it until a part can be hit.
constexpr float UncoverDelay = 1.5f;

}  // namespace

Collider2D& Part2D_CPI::Collider() const { return *Get<Collider2D>(); }

void Part2D_CPI::OnCreate() {
  // The integer range leaves out its upper end, hence the + 1: {2, 5} draws 2, 3, 4 or 5.
  detachCount = Random::Range(detachMinMaxRandom.x, detachMinMaxRandom.y + 1);
  myCarController = Object().GetInParents<CarController>();
}

void Part2D_CPI::OnStart() {
  for (Part2D_CPI* covered : partToEnabled) covered->DisableCollider();
}

// A covered panel has its collider off, so it cannot be picked until it is uncovered.
bool Part2D_CPI::CanDetach() const { return Enabled() && Collider().Enabled() && Collider().IsTrigger(); }

void Part2D_CPI::SetVelocity(Vec2 velocity) {
  if (Body2D* body = Get<Body2D>(); !body->IsKinematic()) body->SetVelocity(velocity);
}

void Part2D_CPI::AddForce(Vec2 force, ForceMode2D mode) {
  if (Enabled()) Get<Body2D>()->AddForce(force, mode);
}

void Part2D_CPI::OnTriggerEnter2D(Collider2D& other) {
  if (other.IsTrigger() || !myCarController->AfterJumpDelay() || layers::IsCar2D(other.Object().Layer()) ||
      other.Object().Tag() == DontDestroyCarTag || Time::Now() < nextDetachTime) {
    return;
  }
  // With two hits needed, touches at 0 s, 0.5 s and 1.2 s count as two, and the panel comes off at
  // the third touch.
  nextDetachTime = Time::Now() + HitInterval;
  if (--detachCount <= 0) EnableRigid(false, false);
}

void Part2D_CPI::EnableRigid(bool addForce, bool inverseForceX) {
  if (!Enabled()) return;
  Body2D& body = *Get<Body2D>();
  Object().SetParent(nullptr);
  Collider().SetTrigger(false);
  body.SetKinematic(false);

  const Body2D& car = myCarController->CarRigid();
  const ThrownMotion motion =
      addForce ? ThrownMotion::Flung(car, ThrownMotion::CounterClockwise) : ThrownMotion::Shed(car);
  (inverseForceX ? motion.BlownBack() : motion).GiveTo(body);

  for (Part2D_CPI* part : partConnected) {
    // This panel stopped being a trigger above but is still enabled, so the trigger test is what
    // keeps panels that list each other from recursing without end.
    if (part->Collider().IsTrigger()) part->EnableRigid(addForce, inverseForceX);
  }
  for (Part2D_CPI* part : partToEnabled) {
    // The flag is never cleared, so a panel under several others starts its countdown once, when
    // the first of them goes.
    if (!part->waitingForEnable) part->EnableCollider(UncoverDelay);
  }
  SetEnabled(false);
}

void Part2D_CPI::EnableCollider(float delay) {
  if (!Enabled()) return;
  waitingForEnable = true;
  StartRoutine(EnableColliderCor(delay));
}

Routine Part2D_CPI::EnableColliderCor(float delay) {
  co_await RealSeconds{delay};
  Collider().SetEnabled(true);
}

void Part2D_CPI::DisableCollider() { Collider().SetEnabled(false); }

}  // namespace game
