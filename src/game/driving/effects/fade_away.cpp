/*
 * Blends each frame from the colour at the start to the same colour at zero alpha.
 */
#include "game/driving/effects/fade_away.h"

#include "engine/math/scalars.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

using namespace engine;

namespace game {

Routine FadeAway(Ref<SpriteRenderer> sprite) {
  const Color shown = sprite->color;
  for (float progress = 0; progress < 1;) {
    progress += Time::DeltaTime();
    sprite->color = Lerp(shown, shown.WithAlpha(0), progress);
    co_await NextFrame{};
  }
  // The sprite's colour stays faded, so switching the object on again does not restore it.
  sprite->Object().SetActive(false);
}

}  // namespace game
