/*
 * Stands ready for the car and starts the default clip within 1.1 seconds, so sheep fall out of
 * step.
 */
#include "game/driving/props3d/sheep.h"

#include "engine/animation/animation.h"
#include "engine/math/random.h"

namespace game {

using namespace engine;

void Sheep::OnStart() {
  Stand(Get<Animation>());
  StartRoutine(PlayDefaultClipSoon());
}

Routine Sheep::PlayDefaultClipSoon() {
  co_await Seconds{Random::Range(0.f, 1.1f)};
  anim->Play();
}

}  // namespace game
