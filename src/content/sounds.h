#pragma once

namespace game {
class SfxManager;
}

namespace content {

/// Shows the manager where the clips that the build synthesised lie; it reads each on first use.
void LoadSounds(game::SfxManager& sfx);

}  // namespace content
