/*
 * Ties the zone events and the car's game-over attempts to a set of animations, each source behind
 * its own switch. Entering a zone loops them and leaving plays them back, while an attempt plays
 * them once.
 */
#include "game/driving/triggers/ignore_game_over_anim.h"

#include "game/driving/car2d/car_controller.h"
#include "game/driving/triggers/collider_2d_trigger_event.h"
#include "game/flow/animation/animated_object.h"

namespace game {

void IgnoreGameOverAnim::OnCreate() {
  Collider2DTriggerEvent::IgnoreGameOverVelocityEvent.Add(this, [this](bool inside) {
    if (animOnEnterIgnoreGameOverVelocity) DoAnim(inside, true);
  });
  Collider2DTriggerEvent::IgnoreGameOverUpsideDownEvent.Add(this, [this](bool inside) {
    if (animOnEnterIgnoreGameOverUpsideDown) DoAnim(inside, true);
  });
  CarController::TriggeredGameOverVelocityEvent.Add(this, [this] {
    if (animOnTryGameOverVelocity) PlayOnce();
  });
  CarController::TriggeredGameOverUpsideDownEvent.Add(this, [this] {
    if (animOnTryGameOverUpsideDown) PlayOnce();
  });
}

void IgnoreGameOverAnim::PlayOnce() {
  // Clearing the state first gets the call past DoAnim's repeat check, so each attempt plays
  // again.
  animState = false;
  DoAnim(true, false);
}

void IgnoreGameOverAnim::DoAnim(bool state, bool loop) {
  if (std::exchange(animState, state) == state) return;
  for (AnimatedObject* anim : anims) {
    // Looping is switched off for the way back too, since a looping run never reaches its end.
    state&& loop ? anim->EnableLoop() : anim->DisableLoop();
    anim->Enable(!state);
  }
}

}  // namespace game
