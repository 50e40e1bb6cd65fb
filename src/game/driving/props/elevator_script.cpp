/*
 * Measures the platform's climb each frame and gives the car most of that speed for as long as its
 * first collider stays in the trigger. Entry and exit switch the component, and so the frame work,
 * on and off.
 */
#include "game/driving/props/elevator_script.h"

#include "engine/physics2d/collider_2d.h"
#include "engine/time/time.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/layers.h"

using namespace engine;

namespace game {

void ElevatorScript::OnTriggerEnter2D(Collider2D& other) {
  if (isForceDisabled || carried) return;
  if (other.Object().Layer() != layers::Car2D || !other.Object().GetInParents<CarController>()) {
    return Get<Collider2D>()->IgnoreCollision(other);
  }
  carried = other;
  // Starts the measurement at the entry, so the first frame does not count movement from before
  // it.
  lastPlatformY = targetTransPosY->Position().y;
  SetEnabled(true);
}

void ElevatorScript::OnTriggerExit2D(Collider2D& other) {
  if (carried == &other) LetGo();
}

void ElevatorScript::OnFrame() {
  // A little slower than the platform, so that the wheels stay on it.
  constexpr float ShareOfPlatformSpeed = 0.875f;
  // A frame without elapsed time would divide by zero below.
  if (Time::DeltaTime() <= 0) return;
  const float platformY = targetTransPosY->Position().y;
  // A rise of 0.04 in 0.02 s is a speed of 2, which gives the car 1.75.
  const float platformSpeed = (platformY - std::exchange(lastPlatformY, platformY)) / Time::DeltaTime();
  if (platformSpeed > 0)
    CarController::SetVelocity({CarController::Velocity().x, platformSpeed * ShareOfPlatformSpeed});
}

void ElevatorScript::ForceDisableTrigger() {
  isForceDisabled = true;
  LetGo();
}

void ElevatorScript::LetGo() {
  carried = nullptr;
  SetEnabled(false);
}

}  // namespace game
