#pragma once

namespace engine::physics3d {

/// Has the solver ask fixtures, not whole bodies, whether they meet and what they are made of, and report their
/// touches.
void InstallContactHooks();

}  // namespace engine::physics3d
