#pragma once

namespace game {
class SfxManager;
}

namespace content {

/// Gives the manager the clips that the build synthesised.
void LoadSounds(game::SfxManager& sfx);

}  // namespace content
