#pragma once

#include <cstdint>

#include "engine/math/rotation.h"

namespace engine {

/// A repeatable stream of random numbers, for what must look the same on every load (scenery, say).
class RandomStream {
 public:
  RandomStream() = default;
  explicit RandomStream(uint64_t seed) : state(seed) {}

  uint64_t Next();
  /// 0..1, both included.
  float Value();
  /// Both ends included.
  float Range(float low, float high) { return low + (high - low) * Value(); }
  /// High is excluded; low when the range is empty.
  int Range(int low, int high);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

 private:
  uint64_t state = 0;
};

/// The game's one source of chance. Main thread only.
class Random {
 public:
  static void Seed(uint64_t seed) { stream = RandomStream(seed); }
  static RandomStream& Stream() { return stream; }

  static float Value() { return stream.Value(); }
  static float Range(float low, float high) { return stream.Range(low, high); }
  static int Range(int low, int high) { return stream.Range(low, high); }
  static Vec2 InsideUnitCircle() { return stream.InsideUnitCircle(); }
  static Vec3 InsideUnitSphere() { return stream.InsideUnitSphere(); }
  static Vec3 OnUnitSphere() { return stream.OnUnitSphere(); }
  static Quat Rotation() { return stream.Rotation(); }

 private:
  static inline RandomStream stream;
};

}  // namespace engine
