#pragma once

#include "engine/scene/component.h"

namespace game {

/// Marks the trigger at which the 3D car takes its upgrade values.
class SetParametersTrigger : public engine::Component {};

}  // namespace game
