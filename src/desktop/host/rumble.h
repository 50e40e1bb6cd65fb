#pragma once

#include <memory>

#include "engine/platform/haptics.h"

namespace desktop {

/// The first device that can rumble, or none.
std::shared_ptr<engine::Haptics> OpenRumble();

}  // namespace desktop
