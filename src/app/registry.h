#pragma once

namespace app {

/// Makes every type, scene and template known by its name. Once, before the first frame.
void RegisterEverything();

}  // namespace app
