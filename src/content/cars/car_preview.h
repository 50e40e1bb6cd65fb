#pragma once

#include "content/theme/places.h"

namespace content {

/// Shows the selected car on a turntable, in the middle of that place, for as long as `parent` is active.
/// It takes 860 by 480 canvas units.
void AddCarPreview(engine::SceneObject& parent, const engine::ui::Placement& place);

}  // namespace content
