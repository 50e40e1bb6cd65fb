#pragma once

#include <string>

#include "engine/data/data.h"

namespace content {

/// Builds the scene of the live-ops level: a 3D level whose road ends where the drawn ramp begins, and its missions.
void BuildLiveOpsLevel(const std::string& file, const engine::Data& level);

}  // namespace content
