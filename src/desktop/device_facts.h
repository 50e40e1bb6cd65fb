#pragma once

#include "desktop/options.h"
#include "engine/platform/device.h"

namespace desktop {

/// What this machine and its locale say, with the command line's overrides.
engine::Device ReadDeviceFacts(const Options& options, const std::string& dataPath);

}  // namespace desktop
