/*
 * Turns taps and holds into changes of the car's spin while it is in the air. OnFrame samples the
 * pointer after the launch, and OnPhysicsStep uses up the sample and adds the wanted change to the
 * body's angular velocity. The component stays disabled until a level event supplies a car.
 */
#include "game/driving/car2d/car_touch_types.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "game/driving/car2d/car_controller.h"
#include "game/progression/levels/level_select_controller.h"

using namespace engine;

namespace game {

void CarTouchTypes::OnCreate() {
  instance = this;
  ShowMode();
  SetEnabled(false);
  LevelSelectController::LevelLoadedEvent.Add(this, [this](const auto&...) { LevelLoaded(); });
  LevelSelectController::InitializedEvent.Add(this, &CarTouchTypes::LevelControllerInitialized);
}

void CarTouchTypes::LevelControllerInitialized() {
  // Both level events lead here; once a car is bound, later calls change nothing.
  if (car) return;
  car = CarController::Instance();
  SetEnabled(car);
}

void CarTouchTypes::SwitchTouchBoth(bool) {
  IsBothDirections = !IsBothDirections;
  ShowMode();
}

void CarTouchTypes::SwitchTouchOnceLoop() {
  IsTouchOnce = !IsTouchOnce;
  ShowMode();
}

void CarTouchTypes::ShowMode() const {
  for (SceneObject* indicator : bothDirectionsObjects) indicator->SetActive(IsBothDirections);
  for (SceneObject* indicator : touchOnceObjects) indicator->SetActive(IsTouchOnce);
  for (SceneObject* indicator : touchLoopObjects) indicator->SetActive(!IsTouchOnce);
}

void CarTouchTypes::OnFrame() {
  if (!car || !car->AfterJump()) return;
  // Only a release seen after the launch counts, since this method returns early before it.
  if (Input::PointerReleased()) waitForTouchUp = false;
  isInputDown = Input::PointerPressed();
  isInputHeld = Input::PointerHeld();
}

// With one direction, a tap on the left adds 5 and holding on the right adds 0.5 a step. With
// both, the right half gives the same amounts negated.
float CarTouchTypes::WantedSpinChange() const {
  const bool onLeft = Input::PointerPosition().x < Screen::Width() / 2;
  const float byTap = isInputDown ? onceAngularVelValue : 0;
  const float byHold = (isInputHeld || isInputDown) && !waitForTouchUp ? loopAngularVelValue : 0;
  if (!IsBothDirections) return onLeft ? byTap : byHold;
  return (onLeft ? 1 : -1) * (IsTouchOnce ? byTap : byHold);
}

void CarTouchTypes::OnPhysicsStep() {
  if (car && car->AfterJumpDelay() && !car->AirTimeReset() && !car->AnyWheelsTouchingSomething()) {
    if (const float change = WantedSpinChange(); change != 0) {
      car->CarRigid().SetAngularVelocity(car->CarRigid().AngularVelocity() + change);
    }
  }
  // Cleared even when no spin was applied, so a tap on the ground is not saved for the air and a
  // tap never counts in two steps.
  isInputDown = isInputHeld = false;
}

}  // namespace game
