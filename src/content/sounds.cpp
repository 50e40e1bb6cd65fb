/*
 * Hands the sound manager a loader that finds a clip's file name by using its enum value as an
 * index into ClipNames, so the two must keep the same order.
 */
#include "content/sounds.h"

#include "engine/audio/audio_clip.h"
#include "game/flow/feedback/sfx_manager.h"

namespace content {

void LoadSounds(game::SfxManager& sfx) {
  sfx.loadClip = [](game::ClipType clip) {
    return engine::AudioClip::Load("sounds/" + std::string(game::ClipNames[static_cast<int>(clip)]) + ".wav");
  };
}

}  // namespace content
