#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// The one clock. Game time follows the time scale, real time does not, and wall time also runs while the application
/// is paused. All are in seconds and stand still during a frame. The host feeds it, so a scripted run repeats exactly.
class Time {
 public:
  static constexpr float PhysicsStepLength = 0.02f;
  /// A longer frame counts as this long in game time.
  static constexpr float LongestFrame = 0.1f;

  /// Game time since the start; inside a physics step, that step's time.
  static float Now() { return static_cast<float>(PreciseNow()); }
  static double PreciseNow() { return inPhysicsStep ? physicsNow : gameNow; }
  /// The game time of this frame; inside a physics step, the step's length.
  static float DeltaTime() { return inPhysicsStep ? PhysicsStepLength : gameDelta; }

  /// Real time since the start. Readable from any thread.
  static float RealNow() { return static_cast<float>(PreciseRealNow()); }
  static double PreciseRealNow() { return realNow; }
  static float RealDeltaTime() { return realDelta; }

  /// Seconds since 1970 in UTC. Readable from any thread.
  static double WallNow() { return wallNow; }

  static float TimeScale() { return timeScale; }
  /// Counts from the next frame. Negative values count as 0.
  static void SetTimeScale(float scale);

  static int64_t FrameCount() { return frameCount; }
  /// How far game time has got from the last physics step to the next, 0..1: the factor for interpolating bodies.
  static float PhysicsBlend();

  // For the host and the frame loop.
  static void SetWallNow(double unixSeconds) { wallNow = unixSeconds; }
  static void SetWallNowFromSystem();
  /// Stops game time, whatever its scale, while an overlay of the host covers the game.
  static void SetSuspended(bool value) { suspended = value; }
  static void BeginFrame(double realSeconds);
  /// Enters the next physics step when one is due.
  static bool BeginPhysicsStep();
  static void EndPhysicsStep() { inPhysicsStep = false; }

 private:
  static inline double gameNow = 0, physicsNow = 0;
  static inline std::atomic<double> realNow = 0, wallNow = 0;
  static inline float gameDelta = 0, realDelta = 0, timeScale = 1;
  static inline int64_t frameCount = 0;
  static inline bool inPhysicsStep = false, suspended = false;
};

}  // namespace engine
