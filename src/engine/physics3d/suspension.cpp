/*
 * Sets each active wheel's spring and damper from the mass it carries; the wheels are gathered
 * once, at the start.
 */
#include "engine/physics3d/suspension.h"

#include "engine/physics3d/wheel_collider.h"

namespace engine {

void Suspension::OnStart() {
  for (WheelCollider* wheel : Object().GetAllInChildren<WheelCollider>()) wheels.push_back(wheel);
  OnFrame();
}

void Suspension::OnFrame() {
  for (WheelCollider* wheel : wheels) {
    if (!wheel || !wheel->IsActiveAndEnabled()) continue;
    const float mass = wheel->SprungMass();
    // With 300 kg at 10 and 0.8, spring is 30000 and damper 4800.
    wheel->spring = mass * naturalFrequency * naturalFrequency;
    wheel->damper = 2 * dampingRatio * std::sqrt(wheel->spring * mass);
  }
}

}  // namespace engine
