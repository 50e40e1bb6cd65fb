/*
 * Reads the state of the drive in each frame to size the boost flames and turn the propeller.
 */
#include "content/cars/car_effects.h"

#include "game/driving/car3d/rear_wheel_drive.h"

using namespace engine;

namespace content {
namespace {

constexpr float FlameGrowth = 9;  ///< Full sizes a second.
// Degrees a second.
constexpr float PropellerIdle = 300, PropellerRunning = 1500;

}  // namespace

void CarEffects::OnFrame() {
  const auto& car = *Get<game::RearWheelDrive>();
  // Takes a ninth of a second from nothing to full size, and as long back.
  flameSize = MoveTowards(flameSize, car.IsBoosting() ? 1.f : 0.f, FlameGrowth * Time::DeltaTime());
  // Stays between 0.7 and 1.3, and stretches only the flame's length.
  const float flicker = 1 + 0.2f * std::sin(Time::Now() * 71) + 0.1f * std::sin(Time::Now() * 43);
  for (const auto& flame : flames) flame->SetLocalScale(Vec3(1, 1, flicker) * flameSize);
  if (propeller && !car.HasLanded()) {
    propeller->Rotate({0, 0, (car.Enabled() ? PropellerRunning : PropellerIdle) * Time::DeltaTime()});
  }
}

}  // namespace content
