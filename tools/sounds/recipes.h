#pragma once

#include "game/flow/feedback/clip_type.h"
#include "sounds/sound.h"

namespace sounds {

/// The clip at its place in the mix: loops sit low, so that several of them and a crash fit together.
Sound Synthesise(game::ClipType clip);

}  // namespace sounds
