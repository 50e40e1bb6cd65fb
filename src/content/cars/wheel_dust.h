#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics2d/body_2d.h"
#include "game/driving/car2d/wheel_collisions.h"

namespace content {

/// Lets a wheel of the 2D car raise dust while it rolls or spins on something.
class WheelDust : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> dust;
  float leastSpin = 500;  ///< Degrees a second.

 private:
  void OnFrame() override {
    dust->emissionEnabled =
        Get<game::WheelCollisions>()->IsTouching() && std::abs(Get<engine::Body2D>()->AngularVelocity()) > leastSpin;
  }
};

}  // namespace content
