#pragma once

#include "engine/scene/component.h"

namespace Benchmate {

/// Marks an object for the packaging tools. It does nothing while the game runs.
class AndroidKeyHashGenerator : public engine::Component {};

}  // namespace Benchmate
