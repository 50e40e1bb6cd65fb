/*
 * Poses the chase camera on the ramp in each frame until gameplay is first seen, then speeds its
 * way to the car for a fixed time and disables itself. The start is latched, so the framing does
 * not return if gameplay stops.
 */
#include "content/levels/live_ops/drawing_view.h"

#include "content/tuning/ramp_tuning.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/driving/cameras/camera_move.h"
#include "game/flow/game_manager.h"

using namespace engine;
using namespace game;

namespace content {

void DrawingView::OnFrame() {
  CameraMove* chase = CameraMove::Instance();
  if (!chase || !chase->target || !chase->cam) return;
  runStarted |= GameManager::inGameplay;
  if (!runStarted) return FrameRamp(*chase);
  chase->CatchUp(swoopRate * Time::RealDeltaTime());
  swooped += Time::RealDeltaTime();
  if (swooped > swoopDuration) SetEnabled(false);
}

void DrawingView::FrameRamp(CameraMove& chase) const {
  chase.SetState(CameraMove::State::startLiveOps);
  const float halfCanvas = chase.cam->PixelHeight() / ui::Canvas::Scale() / 2;
  // The distance at which one world unit would cover one canvas unit. With a half canvas of 540
  // and a 60 degree view it is about 935.
  const float focalLength = halfCanvas / std::tan(chase.targetFieldOfView / 2 * DegToRad);
  const Vec3 startFromCamera = Vec3(ramp::LineStart, focalLength) * (ramp::PieceLength / ramp::SegmentLength);
  const Vec3 eye = Trans().Position() - Euler(pitch, -90, 0) * startFromCamera;

  chase.rotationEulerLiveOps = {pitch - 90, -90, 0};
  const Quat rig = chase.target->Rotation() * Euler(chase.rotationEulerLiveOps);
  // Turns the world offset back into the rig's own axes.
  chase.additionalDeltaVectorLiveOps = glm::inverse(rig) * (eye - chase.Trans().Position());
  chase.CatchUp(1);
}

}  // namespace content
