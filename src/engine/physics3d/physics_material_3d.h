#pragma once

namespace engine {

/// How a surface grips and bounces. A collider without one behaves like these defaults.
struct PhysicsMaterial3D {
  /// How the values of two touching surfaces become one; the later member wins.
  enum class Combine { Average, Minimum, Multiply, Maximum };

  float friction = 0.6f;
  float bounciness = 0;
  Combine frictionCombine = Combine::Average;
  Combine bounceCombine = Combine::Average;
};

}  // namespace engine
