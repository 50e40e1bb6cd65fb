#pragma once

#include <cmath>
#include <concepts>
#include <glm/glm.hpp>

namespace engine {

// Space is x right, y up, z forward. Vectors start as zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Mat4 = glm::mat4;

namespace axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace axis

template <class V>
concept Vector = std::same_as<V, Vec2> || std::same_as<V, Vec3>;

inline float Length(Vector auto v) { return glm::length(v); }
inline float SqrLength(Vector auto v) { return glm::dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

inline bool IsFinite(float value) { return std::isfinite(value); }
inline bool IsFinite(Vec2 v) { return IsFinite(v.x) && IsFinite(v.y); }
inline bool IsFinite(Vec3 v) { return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z); }

/// The unit vector along v, or zero when v is too short to have a direction.
template <Vector V>
V Normalized(V v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : V(0);
}

template <Vector V>
V ClampLength(V v, float maxLength) {
  return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <Vector V>
V MoveTowards(V from, V to, float maxDistance) {
  return from + ClampLength(to - from, maxDistance);
}

/// Degrees between two directions, 0..180.
template <Vector V>
float Angle(V a, V b) {
  const float lengths = Length(a) * Length(b);
  return lengths < 1e-15f ? 0.f : glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

/// Degrees from a to b, counter-clockwise positive.
inline float SignedAngle(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x < 0 ? -Angle(a, b) : Angle(a, b); }

/// Degrees from a to b, signed by the turn's direction about the axis.
inline float SignedAngle(Vec3 a, Vec3 b, Vec3 about) {
  return Dot(about, Cross(a, b)) < 0 ? -Angle(a, b) : Angle(a, b);
}

inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  return v - unit * Dot(v, unit);
}

}  // namespace engine
