/*
 * Reacts once, to a touch or a related piece, by moving the object to a layer that ignores the car
 * and, if asked, starting a routine that removes it. The related pieces are then triggered in
 * turn.
 */
#include "game/driving/props/part_disabler.h"

#include "engine/physics2d/body_2d.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/collision_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/driving/effects/fade_away.h"
#include "game/driving/layers.h"

using namespace engine;

namespace game {

// A piece without a collider counts as triggered already, so it neither reacts nor passes a
// trigger on.
void PartDisabler::OnStart() { wasTriggered |= !Get<Collider2D>(); }

void PartDisabler::OnCollisionEnter2D(const Collision2D& hit) {
  if (autoTrigger && (layers::IsCar2D(hit.other->Layer()) || hit.other->Get<PartDisabler>())) DoTrigger();
}

void PartDisabler::OnTriggerEnter2D(Collider2D& other) {
  if (autoTrigger && layers::IsCar2D(other.Object().Layer())) DoTrigger();
}

void PartDisabler::DoTrigger() {
  // Set before the related pieces are called, so pieces that list each other do not loop.
  if (std::exchange(wasTriggered, true)) return;
  if (disableCollisionWithCar) Object().SetLayer(layers::IgnoreCarCollisions);
  if (disappearPart) StartRoutine(Vanish());
  for (PartDisabler* related : relatedObjects) {
    if (related) related->DoTrigger();
  }
}

Routine PartDisabler::Vanish() {
  // With no sprite to fade, the object goes off at once, without the delay.
  if (!Get<SpriteRenderer>()) co_return Object().SetActive(false);
  co_await RealSeconds{disappearPartDelay};
  if (Collider2D* collider = Get<Collider2D>()) {
    // Held still first, or it would fall once its collider is off.
    if (Body2D* body = collider->AttachedBody()) body->SetKinematic(true);
    collider->SetEnabled(false);
  }
  co_await FadeAway(Get<SpriteRenderer>());
}

}  // namespace game
