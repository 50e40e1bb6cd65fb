#include "content/cameras/tv_cameras.h"

#include "content/cameras/studio_layers.h"
#include "engine/render/camera.h"
#include "game/flow/cameras/tv_camera.h"
#include "game/flow/cameras/tv_cameras_controller.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

struct TvAngle {
  Vec3 offset;
  float followRate;  ///< 0 rides on the car.
};

// A following camera trails by the car's speed over its rate, so the one that looks back must be quick.
constexpr TvAngle Angles[] = {
    {{0, 3.5f, -8}, 14},       // behind
    {{9, 2, 3}, 25},           // alongside
    {{-3.5f, 2.5f, 10}, 40},   // looking back
    {{0, 3.7f, -3.6f}, 0},     // over the roof
    {{2.1f, 0.9f, -3.6f}, 0},  // by the rear wheel
};

TVCamera& NewTvCamera() {
  SceneObject& object = SceneObject::Create("TV Camera");
  object.SetActive(false);
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = 72;
  camera.farClip = 8000;
  camera.cullingMask = studio_layers::Hidden(AllLayers);
  return object.Add<TVCamera>();
}

}  // namespace

TVCamerasController& AddTvCameras(SceneObject& owner) {
  auto& controller = owner.Add<TVCamerasController>();
  controller.tvCamera = NewTvCamera();
  controller.makeTvCamera = NewTvCamera;
  for (const auto& [offset, followRate] : Angles) {
    controller.cameraDeltaPos.push_back(offset);
    controller.lerp.push_back(followRate > 0);
    controller.lerpSpeed.push_back(followRate);
    controller.cameraName.push_back("TV " + std::to_string(controller.lerp.size()));
  }
  return controller;
}

}  // namespace content
