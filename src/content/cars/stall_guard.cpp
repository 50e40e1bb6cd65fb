#include "content/cars/stall_guard.h"

#include "engine/physics3d/rigidbody_3d.h"
#include "game/driving/car3d/rear_wheel_drive.h"

using namespace engine;

namespace content {

void StallGuard::OnFrame() {
  auto& car = *Get<game::RearWheelDrive>();
  if (!car.Enabled() || !car.HasLaunched()) return;
  const bool standing = Length(car.Rigid()->Velocity()) <= car.minVelocityMagnitude;
  perched = standing && !car.HasLanded() ? perched + Time::DeltaTime() : 0;
  if (car.HasLanded()) runOut += Time::DeltaTime();
  if (perched > longestPerch || runOut > longestRunOut) car.SoftResetGameplay(true);
}

}  // namespace content
