#include "content/rigs/rig_2d.h"

#include "content/rigs/rig_switch.h"
#include "engine/physics2d/world_2d.h"
#include "engine/render/camera.h"
#include "game/driving/cameras/camera_move_2d.h"
#include "game/driving/car2d/car_touch_types.h"
#include "game/driving/layers.h"

using namespace engine;
using namespace game;

namespace content {
namespace {

/// More than any car reaches, in metres a second, so that the camera keeps backing away all the way there.
constexpr float FullSpeed = 500;

void SetUpCollisions() {
  for (int layer = 0; layer < LayerCount; ++layer)
    World2D::SetLayersCollide(layers::Zone2D, layer, layer == layers::Car2D);
  for (const int car : {layers::Car2D, layers::CarPart2D}) {
    for (const int other : {layers::Car2D, layers::CarPart2D, layers::IgnoreCarCollisions}) {
      World2D::SetLayersCollide(car, other, false);
    }
  }
}

// The rig trails the car by a tenth of a second. The camera moves sideways with the speed by a little more than that,
// which keeps the car left of the middle at any speed; in flight it also sinks, to show more of the ground.
void TuneFollowing(CameraMove2D& follow) {
  follow.cameraMoveSpeed = 12;
  follow.cameraSmoothDampMaxSpeed = 0.03f;
  follow.distanceMoveSpeed = 2.5f;
  follow.maxDeltaSpeedMagnitude = 1;
  follow.camDistanceSensitivity = 1 / FullSpeed;
  follow.cameraDistance0 = {0.1f, 0.8f, -13.8f};
  follow.cameraDistance1 = follow.cameraDistance0 + Vec3(0.13f, 0.07f, -0.42f) * FullSpeed;
  follow.useCameraDistanceAfterJump = true;
  follow.cameraDistance0AfterJump = {0.3f, 3, -18};
  follow.cameraDistance1AfterJump = follow.cameraDistance0AfterJump + Vec3(0.125f, -0.07f, -0.38f) * FullSpeed;
}

}  // namespace

void BuildRig2D() {
  SetUpCollisions();

  // A tap turns the car by about 50 degrees before its spin dies away; a hold of just over a second is a flip.
  auto& control = SceneObject::Create("Rotation Control").Add<CarTouchTypes>();
  control.onceAngularVelValue = 40;
  control.loopAngularVelValue = 5;

  SceneObject& rig = SceneObject::Create("Rig 2D");
  rig.Add<RigSwitch>(Rig::Car2D);
  auto& follow = rig.Add<CameraMove2D>();
  TuneFollowing(follow);
  auto& camera = rig.AddChild("Camera 2D", follow.cameraDistance0).Add<Camera>();
  camera.isMain = true;
  camera.nearClip = 1;
  camera.farClip = 8000;
}

}  // namespace content
