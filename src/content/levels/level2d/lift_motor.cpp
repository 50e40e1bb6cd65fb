/*
 * Lifts a platform by setting its velocity anew before each physics step, then halts it and raises
 * Arrived.
 */
#include "content/levels/level2d/lift_motor.h"

#include "engine/physics2d/body_2d.h"
#include "engine/time/time.h"

using namespace engine;

namespace content {

Routine LiftMotor::Rise() {
  constexpr float Step = Time::PhysicsStepLength, NearEnough = 0.01f;
  co_await Seconds{delay};
  Body2D& platform = *Get<Body2D>();
  for (float left = top - platform.Position().y; left > NearEnough; left = top - platform.Position().y) {
    // The speed that braking can still take off over the rest of the way, by v² = 2as: with 3
    // metres left at 6, that is 6. The left / Step below keeps the last step from overshooting.
    const float stillStoppable = std::sqrt(2 * acceleration * left);
    platform.SetVelocity(
        {0, std::min({platform.Velocity().y + acceleration * Step, speed, stillStoppable, left / Step})});
    co_await PhysicsStep{};
  }
  platform.SetVelocity({});
  Arrived.Raise();
}

}  // namespace content
