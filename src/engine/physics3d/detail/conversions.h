/*
 * Converts vectors and quaternions between the engine's types and Bullet's; quaternions are
 * normalised on the way in, and both libraries' constructors order their components differently.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/rotation.h"

namespace engine::physics3d {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z())); }

}  // namespace engine::physics3d
