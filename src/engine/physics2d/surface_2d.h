#pragma once

namespace engine {

/// What a 2D collider is made of. Colliders may share one; each takes up a change when it is next switched on.
struct Surface2D {
  float friction = 0.4f;  ///< A contact has the geometric mean of the two.
  float bounciness = 0;   ///< A contact has the greater of the two.
  /// Mud, sand or snow: it holds back whatever rolls or slides over it, by this share of the load at a crawl
  /// and by more at speed.
  float softness = 0;
};

}  // namespace engine
