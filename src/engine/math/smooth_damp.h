#pragma once

#include "engine/math/scalars.h"
#include "engine/math/vectors.h"

namespace engine {

/// One step of a critically damped spring that reaches the target in about smoothTime seconds and never overshoots.
/// Works on numbers and vectors; the caller keeps the velocity between steps.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  const float frequency = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-frequency * deltaTime);
  const T offset = current - target;
  const T drift = (velocity + offset * frequency) * deltaTime;
  const T nextOffset = (offset + drift) * decay;
  if (glm::dot(offset, nextOffset) < 0) {
    velocity = T(0);
    return target;
  }
  velocity = (velocity - drift * frequency) * decay;
  return target + nextOffset;
}

}  // namespace engine
