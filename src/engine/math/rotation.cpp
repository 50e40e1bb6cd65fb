/*
 * Converts between quaternions, Euler angles, axes and directions, and measures and blends
 * rotations. Directions are normalized first, and a zero one leads to the identity.
 */
#include "engine/math/rotation.h"

#include "engine/math/scalars.h"

namespace engine {
namespace {

/// Radians to degrees in [0, 360), without rounding noise turning 0 into 359.99998.
float ReadableAngle(float radians) {
  const float degrees = radians * RadToDeg;
  // -90 becomes 270, while -0.00001 becomes 0.
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

// The helper axis must not be nearly parallel to the vector, or the cross product would vanish.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(Cross(std::abs(unit.x) < 0.9f ? axis::Right : axis::Up, unit)); }

}  // namespace

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, axis::Up) * AngleAxis(degrees.x, axis::Right) * AngleAxis(degrees.z, axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 basis = glm::mat3_cast(rotation);
  const Vec3 right = basis[0], up = basis[1], forward = basis[2];
  const float level = std::hypot(forward.x, forward.z);
  // The level length is never negative, so pitch stays within 90 degrees of 0: Euler(100, 0, 0)
  // comes back as (80, 180, 180).
  const float pitch = ReadableAngle(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
  if (level < 1e-4f) return {pitch, ReadableAngle(std::atan2(-right.z, right.x)), 0};
  return {pitch, ReadableAngle(std::atan2(forward.x, forward.z)), ReadableAngle(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 about) {
  const Vec3 unit = Normalized(about);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  const Vec3 x = Normalized(Cross(up, z));
  // With up along forward, or zero, no roll is preferred, so the direct turn is taken.
  if (x == Vec3(0)) return FromToRotation(axis::Forward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  const float cosine = Dot(a, b);
  // For opposite vectors the cross product vanishes and gives no axis; a half turn about any
  // perpendicular will do.
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
  return glm::normalize(Quat(1 + cosine, Cross(a, b)));
}

// A quaternion and its negative are the same rotation, hence the absolute value. The minimum keeps
// rounding above 1 from making acos return NaN.
float Angle(Quat a, Quat b) { return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)) * RadToDeg; }

Quat Lerp(const Quat& from, const Quat& to, float factor) {
  const float t = Clamp01(factor);
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

}  // namespace engine
