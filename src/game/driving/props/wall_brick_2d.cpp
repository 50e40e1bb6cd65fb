/*
 * Moves the brick to a layer that ignores the car, after a random delay, so bricks hit together
 * give way at different times.
 */
#include "game/driving/props/wall_brick_2d.h"

#include "engine/math/random.h"
#include "engine/physics2d/collision_2d.h"
#include "game/driving/layers.h"

namespace game {

void WallBrick2D::DoTrigger() { Object().SetLayer(layers::IgnoreCarCollisions); }

void WallBrick2D::OnCollisionEnter2D(const engine::Collision2D& hit) {
  if (wasTriggered || !layers::IsCar2D(hit.other->Layer())) return;
  // Later hits neither restart the delay nor add another.
  wasTriggered = true;
  InvokeAfter(engine::Random::Range(1.f, 2.5f), [this] { DoTrigger(); });
}

}  // namespace game
