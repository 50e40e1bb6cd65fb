#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Fades a sprite out over a second of game time, then switches its object off.
engine::Routine FadeAway(engine::Ref<engine::SpriteRenderer> sprite);

}  // namespace game
