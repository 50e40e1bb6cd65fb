/*
 * Turns a 64-bit counter into numbers, points and rotations. Each draw moves the state on, so the
 * order and count of draws decide everything that follows from a seed.
 */
#include "engine/math/random.h"

#include "engine/math/scalars.h"

namespace engine {

// A counter with a large odd step, scrambled by two multiply-and-shift rounds.
uint64_t RandomStream::Next() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, and the largest, 0xffffff, gives 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  // Counted in 64 bits, because high - low can overflow an int.
  const uint64_t count = int64_t{high} - low;
  return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

Vec2 RandomStream::InsideUnitCircle() {
  const float angle = Range(0.f, 2 * Pi);
  // The square root evens out the area: a quarter of the points fall within half the radius.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
  // An even z gives an even cover of the sphere, without crowding at the poles.
  const float z = Range(-1.f, 1.f), angle = Range(0.f, 2 * Pi), radius = std::sqrt(1 - z * z);
  return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Quat RandomStream::Rotation() {
  const Quat aim = FromToRotation(axis::Forward, OnUnitSphere());
  return aim * AngleAxis(Range(0.f, 360.f), axis::Forward);
}

}  // namespace engine
