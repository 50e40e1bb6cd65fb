#pragma once

#include "engine/scene/component.h"

namespace game {

/// Marks an obstacle that stops traffic cars.
class TrafficCollisionTrigger : public engine::Component {};

}  // namespace game
