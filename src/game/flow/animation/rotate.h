#pragma once

#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace game {

/// Spins its object about its own axes, in real time.
class Rotate : public engine::Component {
 public:
  engine::Vec3 rotateSpeed;  ///< Degrees per second.
  bool random = false;       ///< Scales the speed once by a random -1..1.

 private:
  void OnStart() override {
    if (random) rotateSpeed *= engine::Random::Range(-1.f, 1.f);
  }
  void OnFrame() override { Trans().Rotate(rotateSpeed * engine::Time::RealDeltaTime()); }
};

}  // namespace game
