#include "content/cars/stall_guard.h"

#include "engine/input/input.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "game/driving/car3d/rear_wheel_drive.h"

using namespace engine;

namespace content {

void StallGuard::OnFrame() {
  auto& car = *Get<game::RearWheelDrive>();
  if (!car.Enabled()) return;
  if (!car.HasLaunched()) {
    // There is no run to show yet, so the level starts again, as it does for the skip control.
    if (IsTrapped()) car.TrySoftResetGameplay();
    return;
  }
  const bool standing = Length(car.Rigid()->Velocity()) <= car.minVelocityMagnitude;
  perched = standing && !car.HasLanded() ? perched + Time::DeltaTime() : 0;
  if (car.HasLanded()) runOut += Time::DeltaTime();
  if (perched > longestPerch || runOut > longestRunOut) car.SoftResetGameplay(true);
}

bool StallGuard::IsTrapped() {
  constexpr float Headway = 0.5f;
  if (const float z = Trans().Position().z; !furthest || z > *furthest + Headway) {
    furthest = z;
    trapped = 0;
  }
  if (Input::PointerHeld()) trapped += Time::DeltaTime();
  return trapped > longestTrapped;
}

}  // namespace content
