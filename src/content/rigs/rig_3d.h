#pragma once

namespace content {

/// Builds what every 3D level is played with: the chase camera, speed streaks, skid marks and the landing flag.
void BuildRig3D();

}  // namespace content
