/*
 * Readies the main cameras for the menus and builds the camera for screenshots. One pass over the
 * main cameras takes the studio layers out of their masks, adds the blur and gathers the layers
 * that they have in common. The screenshot camera then gets those layers and its own. Whenever a
 * board is shown, the screenshot is aimed afresh at the current car.
 */
#include "content/cameras/camera_effects.h"

#include "content/cameras/studio_layers.h"
#include "content/rigs/rig_switch.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/flow/board_manager.h"
#include "game/flow/graphics/blur_effect.h"
#include "game/flow/graphics/camera_blur_controller.h"
#include "game/flow/screenshot/screenshot_controller.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

void AddBlur(Camera& camera, SceneObject& controllers) {
  auto& controller = controllers.Add<CameraBlurController>();
  controller.blurEffect3D = camera.Object().Add<Postprocessing::BlurEffect>();
  controller.showOnStates = {Board::offlineEarnings, Board::levelSelect, Board::waitForPM,
                             Board::rateMe,          Board::carSelect,   Board::languages};
}

/// Points the screenshot at the car of the current level, from the angles that suit it.
void AimAtCar(ScreenshotController& controller) {
  const bool isFlat = RigSwitch::Current() == Rig::Car2D;
  // The cast gives both branches one type, as the two cars are different classes.
  Component* car = isFlat ? static_cast<Component*>(CarController::Instance()) : RearWheelDrive::Instance();
  // Without a car the earlier target and angles stay as they are.
  if (!car) return;
  controller.SetCameraTarget(isFlat ? &CarController::Instance()->CarRigid().Trans() : &car->Trans());
  controller.screenshotContentRotations =
      isFlat ? std::vector<Vec3>{{0, 0, -7}, {0, 0, -3}, {0, 0, 5}}
             : std::vector<Vec3>{{16, 140, 3}, {16, 220, -3}, {22, 40, 0}, {22, 320, 0}};
}

void BuildScreenshotCamera(SceneObject& controllers, LayerMask worldLayers) {
  constexpr int OverEverything = 1'000'000;
  SceneObject& content = SceneObject::Create("Screenshot Content");
  content.SetLayer(studio_layers::Screenshot());
  content.SetActive(false);

  auto& camera = content.AddChild("Screenshot Camera", {0, 1.4f, -10}).Add<Camera>();
  camera.SetEnabled(false);
  camera.fieldOfView = 53;  // One metre ahead, it sees one metre across.
  // Must stay below 1, the distance of the logo, or the logo would be cut away.
  camera.nearClip = 0.8f;
  camera.farClip = 8000;
  camera.cullingMask = worldLayers | MaskOf(studio_layers::Screenshot());
  camera.Object().AddChild("Logo", {0, 0.38f, 1}).Add<SpriteRenderer>("screenshot/logo", OverEverything);

  auto& controller = controllers.Add<ScreenshotController>();
  controller.availableInAndroid = true;
  controller.screenshotContent = content;
  controller.screenshotCamera = camera;
  // The board manager must exist by now. The controller is on another object than the content,
  // which is switched off.
  BoardManager::Instance()->OnBoardShow.Add(&controller, [&controller](Board) { AimAtCar(controller); });
}

}  // namespace

void BuildCameraEffects() {
  SceneObject& controllers = SceneObject::Create("Camera Effects");
  LayerMask worldLayers = studio_layers::Hidden(AllLayers);
  // Inactive cameras count too, so one that is switched on later has its mask and blur already.
  for (Camera* camera : Scenes::FindAll<Camera>(Include::Inactive)) {
    if (!camera->isMain) continue;
    camera->cullingMask = studio_layers::Hidden(camera->cullingMask);
    // A layer that any main camera leaves out is left out of the screenshot as well.
    worldLayers &= camera->cullingMask;
    AddBlur(*camera, controllers);
  }
  BuildScreenshotCamera(controllers, worldLayers);
}

}  // namespace content
