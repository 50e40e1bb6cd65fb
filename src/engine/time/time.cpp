/*
 * Each frame advances the clocks, then physics catches up with game time in fixed steps.
 */
#include "engine/time/time.h"

#include <chrono>

#include "engine/math/scalars.h"

namespace engine {
namespace {

constexpr float FastestTimeScale = 100;

}  // namespace

// NaN fails the comparison and counts as 0 too.
void Time::SetTimeScale(float scale) { timeScale = scale > 0 ? std::min(scale, FastestTimeScale) : 0; }

float Time::PhysicsBlend() { return Clamp01(static_cast<float>(gameNow - physicsNow) / PhysicsStepLength); }

void Time::SetWallNowFromSystem() {
  wallNow = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Time::BeginFrame(double realSeconds) {
  ++frameCount;
  realNow = realNow + realSeconds;
  wallNow = wallNow + realSeconds;
  // After a frame of 0.5 seconds real and wall time advance by 0.5, but both deltas start from
  // 0.1.
  const double clamped = std::min<double>(realSeconds, LongestFrame);
  realDelta = static_cast<float>(clamped);
  const float scale = suspended ? 0 : timeScale;
  gameDelta = realDelta * scale;
  gameNow += clamped * scale;
}

bool Time::BeginPhysicsStep() {
  // At a game time of 0.05, steps end at 0.02 and 0.04; the rest waits for later frames.
  inPhysicsStep = physicsNow + PhysicsStepLength <= gameNow;
  if (inPhysicsStep) physicsNow += PhysicsStepLength;
  return inPhysicsStep;
}

}  // namespace engine
