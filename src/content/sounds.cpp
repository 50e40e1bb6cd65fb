#include "content/sounds.h"

#include "engine/audio/audio_clip.h"
#include "game/flow/feedback/sfx_manager.h"

namespace content {

void LoadSounds(game::SfxManager& sfx) {
  for (int i = 0; i < game::ClipCount; ++i) {
    sfx.clips[i] = engine::AudioClip::Load("sounds/" + std::string(game::ClipNames[i]) + ".wav");
  }
}

}  // namespace content
