/*
 * Slows the game's time while the car is in the zone and brings it back to normal when the car
 * leaves or the mission is won. The flag slowMoEnabled lets only a real change through, and each
 * change sets the camera and replaces the running routine. That routine moves the global time
 * scale step by step.
 */
#include "game/progression/live_ops/live_ops_slow_motion_trigger.h"

#include "engine/physics3d/collider_3d.h"
#include "game/driving/cameras/camera_move.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/progression/live_ops/live_ops_manager.h"

using namespace engine;

namespace game {
namespace {

constexpr float SlowTimeScale = 0.2f;
// Changes of the time scale in a real second.
constexpr float SlowingSpeed = 80, RecoverySpeed = 4, RecoverySpeedAfterWin = 1;

bool IsWon() { return LiveOpsManager::Instance()->win; }

}  // namespace

void LiveOpsSlowMotionTrigger::OnStart() {
  LiveOpsManager::Instance()->LevelWin.Add(this, &LiveOpsSlowMotionTrigger::HandleLevelWin);
}

void LiveOpsSlowMotionTrigger::OnTriggerEnter3D(Collider3D& other) {
  if (RearWheelDrive::Of(other)) EnableSlowMotion();
}

void LiveOpsSlowMotionTrigger::OnTriggerExit3D(Collider3D& other) {
  // After a win the exit is ignored, because the win itself has already started the slower
  // recovery.
  if (RearWheelDrive::Of(other) && !IsWon()) DisableSlowMotion();
}

void LiveOpsSlowMotionTrigger::EnableSlowMotion() {
  if (IsWon() || std::exchange(slowMoEnabled, true)) return;
  CameraMove::Instance()->SetState(CameraMove::State::closeToTarget);
  // A routine left running would pull the scale towards the opposite target.
  StopAllRoutines();
  StartRoutine(MoveTimeScale(SlowTimeScale, SlowingSpeed));
}

void LiveOpsSlowMotionTrigger::DisableSlowMotion() {
  if (!std::exchange(slowMoEnabled, false)) return;
  CameraMove::Instance()->SetState(CameraMove::State::landing);
  StopAllRoutines();
  // Getting from 0.2 back to 1 takes about 0.2 real seconds normally and 0.8 after a win.
  StartRoutine(MoveTimeScale(1, IsWon() ? RecoverySpeedAfterWin : RecoverySpeed));
}

Routine LiveOpsSlowMotionTrigger::MoveTimeScale(float target, float speed) {
  float scale = Time::TimeScale();
  // The slowing begins a frame after the car enters; the recovery begins at once.
  if (target < scale) co_await NextFrame{};
  for (;;) {
    // Real time is used because scaled time would shrink along with the scale. At 60 frames a
    // second the slowing step is about 1.3, so the scale drops to 0.2 in a single step.
    scale = Clamp(MoveTowards(scale, target, speed * Time::RealDeltaTime()), SlowTimeScale, 1.f);
    Time::SetTimeScale(scale);
    if (Approximately(scale, target)) break;
    co_await NextFrame{};
  }
  Time::SetTimeScale(target);
}

}  // namespace game
