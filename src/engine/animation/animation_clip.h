#pragma once

#include <string>
#include <vector>

#include "engine/math/vectors.h"

namespace engine {

/// Keyframed motion of an object and its descendants.
struct AnimationClip {
  /// All are local; a rotation is Euler angles in degrees and may run past 360.
  enum class Channel { Position, Rotation, Scale };
  enum class Easing {
    Linear,
    InOut,   ///< Comes to rest at every key.
    Spline,  ///< Flows through the keys, for paths.
  };

  struct Key {
    float time;  ///< Seconds; rising along a track.
    Vec3 value;
  };

  struct Track {
    Vec3 Evaluate(float time) const;

    std::string target;  ///< The name of a descendant; empty for the animation's own object.
    Channel channel = Channel::Position;
    std::vector<Key> keys;
    Easing easing = Easing::InOut;
  };

  /// The time of the last key, in seconds.
  float Length() const;

  std::string name;
  std::vector<Track> tracks;
  bool loop = false;
};

}  // namespace engine
