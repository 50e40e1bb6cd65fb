#pragma once

#include "engine/math/vectors.h"

namespace game::Vector3Utils {

/// Drops the components smaller than Approx, then normalises.
inline engine::Vec3 NormalizeApproximately(engine::Vec3 vector, float Approx) {
  return engine::Normalized(vector * glm::step(Approx, glm::abs(vector)));
}

inline bool IsNaN(engine::Vec3 vector) { return glm::any(glm::isnan(vector)); }

}  // namespace game::Vector3Utils
