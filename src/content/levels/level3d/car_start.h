#pragma once

#include "engine/scene/component.h"

namespace content {

/// Marks where the 3D car waits: on the ground between its axles, facing forward.
class CarStart : public engine::Component {};

}  // namespace content
