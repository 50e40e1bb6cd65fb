/*
 * Lets a car part break off in stages. Its joints are unbreakable until the car's OnJumpDelay, or
 * until another part releases it through EnablePart. Each break then starts a delayed check that
 * either weakens the remaining joints or, with none left, releases dependent parts, fades this one
 * out and may end the run.
 */
#include "game/driving/car2d/part_2d.h"

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/joint_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/effects/fade_away.h"

using namespace engine;

namespace game {
namespace {

// Real seconds.
constexpr float DanglingTime = 0.5f;
// Counted after DanglingTime, so the collider goes off about 3 s after the last joint breaks.
constexpr float LyingTime = 2.5f;

constexpr float WeakenedShare = 0.1f;

}  // namespace

void Part2D::OnCreate() {
  myCarController = Object().GetInParents<CarController>();
  myCarController->OnJumpDelay.Add(this, &Part2D::HandleJumpDelay);
  for (Joint2D* joint : Object().GetAll<Joint2D>()) {
    myJoints.push_back(joint);
    joint->Broke.Add(this, &Part2D::HandleJointBreak);
  }
  SetBreakForce(Joint2D::Unbreakable);
}

void Part2D::SetBreakForce(float newtons) {
  for (Joint2D* joint : myJoints) {
    // A broken joint reads as null here, which is also how AllJointsAreBreaked recognises it.
    if (joint) joint->breakForce = newtons;
  }
}

void Part2D::HandleJumpDelay() {
  Get<Collider2D>()->SetSurface(physicMaterialAfterJump);
  // Parts that are not enabled on start keep unbreakable joints until EnablePart.
  if (enabledOnStart) SetBreakForce(brakeForce);
}

void Part2D::EnablePart() {
  Get<Body2D>()->SetKinematic(false);
  SetBreakForce(brakeForce);
}

bool Part2D::AllJointsAreBreaked() const {
  return std::ranges::none_of(myJoints, [](const Joint2D* joint) { return joint != nullptr; });
}

bool Part2D::IsColliderEnabled() const { return Get<Collider2D>()->Enabled(); }
void Part2D::EnableCollider(bool state) { Get<Collider2D>()->SetEnabled(state); }

void Part2D::HandleJointBreak(Joint2D&) {
  ++Get<SpriteRenderer>()->sortingOrder;
  StartRoutine(WeakenOtherJoints());
}

Routine Part2D::WeakenOtherJoints() {
  co_await RealSeconds{DanglingTime};
  if (!AllJointsAreBreaked()) {
    for (Joint2D* joint : myJoints) {
      // The weakening compounds with each break: with three joints at 1000 N, the first break
      // leaves the others at 100 N and a later one leaves the last at 10 N.
      if (joint) joint->breakForce *= WeakenedShare;
    }
    co_return;
  }
  StartRoutine(DisableAfterDelay());
  for (Part2D* part : partsToEnable) part->EnablePart();
  if (isObligatory) myCarController->GameOver(false);
}

Routine Part2D::DisableAfterDelay() {
  co_await RealSeconds{LyingTime};
  EnableCollider(false);
  co_await FadeAway(Get<SpriteRenderer>());
}

}  // namespace game
