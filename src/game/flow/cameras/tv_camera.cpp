#include "game/flow/cameras/tv_camera.h"

#include "engine/render/camera.h"
#include "game/driving/cameras/camera_move.h"

namespace game {

using namespace engine;

namespace {

Transform* FollowedCar() { return CameraMove::Instance() ? CameraMove::Instance()->target.Get() : nullptr; }

}  // namespace

void TVCamera::SetCamera(bool lerp, Vec3 delta, float speed) {
  lerpSpeed = speed;
  Get<Camera>()->SetEnabled(true);
  SetEnabled(lerp);
  Transform* car = FollowedCar();
  Object().SetParent(lerp || !car ? nullptr : &car->Object());
  Trans().SetLocalRotation({});
  if (lerp) {
    lerpTargetDelta = delta;
  } else {
    Trans().SetLocalPosition(delta);
  }
}

void TVCamera::SwitchOff() {
  Get<Camera>()->SetEnabled(false);
  SetEnabled(false);
}

void TVCamera::OnDestroy() {
  // A camera riding on a car goes with it when the car is replaced, and the chase camera must show the world again.
  CameraMove* rig = CameraMove::Instance();
  if (Get<Camera>()->Enabled() && rig && rig->cam) rig->cam->SetEnabled(true);
}

void TVCamera::OnLateFrame() {
  const Transform* car = FollowedCar();
  if (!car) return;
  Trans().SetPosition(Lerp(Trans().Position(), car->TransformPoint(lerpTargetDelta), lerpSpeed * Time::DeltaTime()));
  Trans().LookAt(car->Position());
}

}  // namespace game
