#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace engine {

/// What a particle system emits, and how its particles move and look.
struct ParticleSettings {
  /// A value drawn anew for each particle.
  struct Range {
    Range(float value) : min(value), max(value) {}
    Range(float min, float max) : min(min), max(max) {}
    float min, max;
  };

  // Emission.
  bool playOnEnable = false;
  bool loop = false;
  float duration = 1;  ///< Seconds of emission in one play or loop.
  float rate = 0;      ///< Particles a second.
  int burst = 0;       ///< Particles at the start of each play or loop.
  int maxParticles = 200;

  // Birth, in the object's frame. Its scale is ignored.
  Vec3 box{0, 0, 0};        ///< Size of the box that they are born in, metres.
  Vec3 direction{0, 0, 1};  ///< Where they head.
  float spread = 25;        ///< Degrees off `direction` at most; 180 is every way.
  bool planar = false;      ///< They move only along the world's x and y, for 2D.
  Range lifetime = 1;       ///< Seconds.
  Range speed = 5;          ///< Metres a second.
  Range size = 0.3f;        ///< Metres across.
  Range rotation{0, 360};   ///< Degrees.
  Range spin = 0;           ///< Degrees a second.
  Color startColor{1, 1, 1, 1};
  std::vector<Color> palette;  ///< If not empty, one of these at random multiplies `startColor`.

  // Life.
  bool followsObject = false;  ///< They move with the object instead of staying behind in the world.
  bool realTime = false;       ///< They ignore the time scale.
  Vec3 gravity{0, 0, 0};       ///< Metres a second squared.
  float drag = 0;              ///< Rate at which speed is lost, per second.
  float endSize = 1;           ///< Factor on the size, reached at the end of life.
  Color endTint{1, 1, 1, 1};   ///< Factor on the colour, reached at the end of life.
  float fadeIn = 0;            ///< Share of life spent appearing.
  float fadeOut = 0.4f;        ///< Share of life spent vanishing.

  // Look. They face the camera.
  std::string sprite = "particles/soft";  ///< Also dot, puff, spark, square, shard, chunk, star, ring, drop.
  bool additive = false;
  float stretch = 0;  ///< Above 0 they lie along their motion, longer by this many seconds of it.
  float flutter = 0;  ///< Turns a second about their own long axis, as confetti does.
};

}  // namespace engine
