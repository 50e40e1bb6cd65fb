/*
 * Waits a random time, then plays a clip unless one is already running, and afterwards enables
 * itself only if it is to loop.
 */
#include "game/driving/props3d/animation_player.h"

#include "engine/animation/animation.h"
#include "engine/math/random.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/rigidbody_3d.h"

namespace game {

using namespace engine;

void AnimationPlayer::OnStart() {
  SetEnabled(false);
  Stand(Object().GetInParents<Animation>());
  StartRoutine(BeginSoon());
}

Routine AnimationPlayer::BeginSoon() {
  co_await Seconds{Random::Range(delatAtStart.x, delatAtStart.y)};
  if (!anim->IsPlaying()) PlayRandomAnim();
  SetEnabled(doLoop);
}

void AnimationPlayer::OnKnockedOver(Collider3D& by) {
  // The default multiplier of -1 fails this test, so the figure then takes over none of the
  // hitter's velocity.
  const Rigidbody3D* hitter = by.AttachedBody();
  if (velocityMultiplier > 0 && hitter) rigid->SetVelocity(hitter->Velocity() * velocityMultiplier);
}

}  // namespace game
