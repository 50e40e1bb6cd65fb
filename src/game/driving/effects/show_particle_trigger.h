#pragma once

#include "engine/scene/component.h"

namespace game {

/// Marks the trigger at which the ramp's streamers go off.
class ShowParticleTrigger : public engine::Component {};

}  // namespace game
