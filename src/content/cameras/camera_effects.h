#pragma once

namespace content {

/// Blurs every main camera behind the menus, hides the studios from them, and adds the screenshot's camera.
/// Call it after the rigs are built.
void BuildCameraEffects();

}  // namespace content
