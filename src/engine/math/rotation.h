#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vectors.h"

namespace engine {

/// A rotation; it starts as the identity. `a * b` turns by b first, and `q * v` turns a vector. Angles are degrees.
using Quat = glm::quat;

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

/// The angles that Euler takes, each in 0..360.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 about);

/// Points z along forward with y as near to up as it can be. The identity for a zero forward.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);

Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

/// Degrees between two rotations, 0..180.
float Angle(Quat a, Quat b);

/// Takes the short way round and clamps its factor to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float factor);

}  // namespace engine
