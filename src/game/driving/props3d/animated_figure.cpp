/*
 * Keeps a figure playing random animations until something marked touches it, then hands it to
 * physics. Stand has to run before the first frame, because OnFrame uses `anim` unchecked.
 */
#include "game/driving/props3d/animated_figure.h"

#include "engine/animation/animation.h"
#include "engine/math/random.h"
#include "game/driving/props3d/affect_on_kinematic_rigids.h"

namespace game {

using namespace engine;

void AnimatedFigure::PlayRandomAnim() {
  if (!animationsNames.empty()) anim->Play(animationsNames[Random::Range(0, static_cast<int>(animationsNames.size()))]);
}

void AnimatedFigure::Stand(Animation* animation) {
  anim = animation;
  rigid = Get<Rigidbody3D>();
  coll = Get<Collider3D>();
  rigid->SetKinematic(true);
  coll->SetTrigger(true);
}

void AnimatedFigure::OnFrame() {
  if (!anim->IsPlaying()) PlayRandomAnim();
}

void AnimatedFigure::OnTriggerEnter3D(Collider3D& other) {
  // The body is kinematic while the figure stands, so further touches after the fall are ignored.
  if (!rigid || !rigid->IsKinematic() || !AffectOnKinematicRigids::IsOn(other)) return;
  // Otherwise OnFrame would see the stopped animation and start another.
  SetEnabled(false);
  StopAllRoutines();
  anim->Stop();
  rigid->SetKinematic(false);
  coll->SetTrigger(false);
  OnKnockedOver(other);
}

}  // namespace game
