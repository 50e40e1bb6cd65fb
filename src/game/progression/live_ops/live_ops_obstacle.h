#pragma once

#include "engine/scene/component.h"

namespace game {

/// Marks what stands between the ramp and the target.
class LiveOpsObstacle : public engine::Component {};

}  // namespace game
