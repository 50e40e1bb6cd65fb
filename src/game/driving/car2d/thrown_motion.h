#pragma once

#include "engine/math/vectors.h"

namespace engine {
class Body2D;
}

namespace game {

/// How a wheel or a part moves at the moment that it leaves the 2D car: much as the car does, give or take.
struct ThrownMotion {
  enum Side { Clockwise = -1, CounterClockwise = 1 };

  /// Off to one side of the car's course, and spinning faster than it.
  static ThrownMotion Flung(const engine::Body2D& car, Side side);
  /// Falling slowly behind.
  static ThrownMotion Shed(const engine::Body2D& car);

  /// Caught by the wind: backwards, and spinning hard.
  ThrownMotion BlownBack() const { return {{velocity.x * -0.5f, velocity.y}, angularVelocity * 3}; }
  void GiveTo(engine::Body2D& body) const;

  engine::Vec2 velocity;
  float angularVelocity = 0;
};

}  // namespace game
