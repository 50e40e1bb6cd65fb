/*
 * Narrows trigger and collision hits down to the 2D car's layer, then either adds a star itself or
 * tells the flag through a static event. increaseStarsCount takes precedence over forceReachStars.
 */
#include "game/driving/triggers/finish_flag_trigger_2d.h"

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/collision_2d.h"
#include "game/driving/layers.h"
#include "game/driving/triggers/finish_flag_2d.h"

using namespace engine;

namespace game {

void FinishFlagTrigger2D::OnCreate() { FinishFlag2D::ReachedStars = 0; }
void FinishFlagTrigger2D::OnTriggerEnter2D(Collider2D& other) { HitBy(other.Object()); }
void FinishFlagTrigger2D::OnCollisionEnter2D(const Collision2D& hit) { HitBy(*hit.other); }

void FinishFlagTrigger2D::HitBy(const SceneObject& other) {
  if (other.Layer() != layers::Car2D) return;
  // wasHitted is set by any car hit but blocks only the collecting kind; the others raise their
  // events on every hit.
  if (std::exchange(wasHitted, true) && increaseStarsCount) return;
  if (increaseStarsCount) {
    FinishFlag2D::ReachedStars = std::min(FinishFlag2D::ReachedStars + 1, FinishFlag2D::MostStars);
  } else if (forceReachStars > 0) {
    OnFlagForceStarsEvent.Raise(forceReachStars);
  } else {
    OnFlagHittedEvent.Raise();
  }
  OnFlagHitEvent.Raise();
}

}  // namespace game
