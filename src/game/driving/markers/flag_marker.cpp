/*
 * Plants the flag in one call: sound, pose, parent, particle burst and animation, after which the
 * collider is solid and the body held still.
 */
#include "game/driving/markers/flag_marker.h"

#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "game/driving/cameras/camera_move.h"
#include "game/flow/feedback/sfx_manager.h"

namespace game {

using namespace engine;

void FlagMarker::Show(Vec3 pos, Transform& parent) {
  constexpr int BurstSize = 50;
  SfxManager::Instance()->PlaySound(ClipType::flag);
  // Takes the camera's yaw alone, so the flag stands upright however the camera is tilted.
  Trans().SetPose(pos, Euler(0, CameraMove::Instance()->Trans().EulerAngles().y, 0));
  Object().SetParent(&parent.Object());
  particles->Emit(BurstSize);
  anim->Play();
  boxCollider->SetTrigger(false);
  rigidbody->SetKinematic(true);
}

}  // namespace game
