#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/math/scalars.h"

namespace test {

inline constexpr double FrameLength = 1.0 / 60;

/// Runs frames without drawing them.
inline void RunFrames(int count = 1) {
  for (int i = 0; i < count; ++i) engine::Engine::RunFrame(FrameLength, engine::Engine::Drawing::Off);
}

inline void RunSeconds(double realSeconds) { RunFrames(engine::RoundToInt(realSeconds / FrameLength)); }

/// Runs frames until the condition holds; false when it still does not after that many simulated seconds.
inline bool RunUntil(const std::function<bool()>& condition, double realSeconds) {
  for (double passed = 0; passed < realSeconds && !condition(); passed += FrameLength) RunFrames();
  return condition();
}

}  // namespace test
