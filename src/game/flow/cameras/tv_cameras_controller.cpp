/*
 * Swaps the chase camera for the TV camera when a run starts with the toggle on, using the angle
 * at currentCameraIndex in the parallel lists. SwitchCamera only moves the index and the shown
 * name, while SwitchCameraInEditor applies the new angle at once. Index -1 stands for the chase
 * camera.
 */
#include "game/flow/cameras/tv_cameras_controller.h"

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/driving/cameras/camera_move.h"
#include "game/flow/cameras/tv_camera.h"
#include "game/flow/game_manager.h"

namespace game {
namespace {

/// None on a 2D level, where the 3D rig is parked.
engine::Camera* ChasingCamera() {
  const CameraMove* rig = CameraMove::Instance();
  return rig && rig->target && rig->Object().ActiveInHierarchy() ? rig->cam.Get() : nullptr;
}

}  // namespace

void TVCamerasController::OnCreate() {
  if (GameManager* game = GameManager::Instance())
    game->OnGameplayStart.Add(this, &TVCamerasController::HandleStartGameplay);
  ShowName();
}

void TVCamerasController::Destroy() {
  // The manager may be gone already, and then there is nothing to leave.
  if (GameManager* game = GameManager::Instance()) game->OnGameplayStart.Remove(this);
}

void TVCamerasController::ShowName() { cameraNameText->SetString(cameraName.at(currentCameraIndex)); }

void TVCamerasController::HandleStartGameplay() {
  if (toggle->IsOn()) ApplyTVCamera();
}

void TVCamerasController::ApplyTVCamera() {
  engine::Camera* chasing = ChasingCamera();
  if (!tvCamera && makeTvCamera) tvCamera = makeTvCamera();
  // The chase camera is turned off only past this point, so a missing TV camera does not leave the
  // world without a picture.
  if (!chasing || !tvCamera || currentCameraIndex == ChaseCamera) return;
  tvCamera->Object().SetActive(true);
  chasing->SetEnabled(false);
  tvCamera->SetCamera(lerp.at(currentCameraIndex), cameraDeltaPos.at(currentCameraIndex),
                      lerpSpeed.at(currentCameraIndex));
}

void TVCamerasController::SwitchCamera() {
  if (++currentCameraIndex >= std::ssize(cameraDeltaPos)) currentCameraIndex = 0;
  ShowName();
}

void TVCamerasController::SwitchCameraInEditor() {
  // With three angles, index 2 becomes 3 and falls through to the chase camera at -1; the next
  // call goes to 0.
  if (++currentCameraIndex < std::ssize(cameraDeltaPos)) return ApplyTVCamera();
  currentCameraIndex = ChaseCamera;
  if (tvCamera) tvCamera->SwitchOff();
  if (engine::Camera* chasing = ChasingCamera()) chasing->SetEnabled(true);
}

}  // namespace game
