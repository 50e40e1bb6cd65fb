#pragma once

namespace content {

/// Builds what every 2D level is played with: the follow camera and the rotation control.
void BuildRig2D();

}  // namespace content
