#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Adds up everything that plays. The host's audio thread pulls from it; without one the game simply plays silently.
class Mixer {
 public:
  static constexpr int SampleRate = 44100;

  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
  };
  /// 0 names none.
  using VoiceId = uint64_t;

  static VoiceId Start(Voice voice, float delaySeconds);
  static void Change(VoiceId id, const Voice& voice);
  /// The voice fades within a few milliseconds, so that it does not click.
  static void Stop(VoiceId id);

  /// The volume of everything, 0..1.
  static float ListenerVolume();
  static void SetListenerVolume(float volume);

  /// Fills the buffer with the next mono samples, always within -1..1. From any one thread.
  static void Render(std::span<float> output);
};

}  // namespace engine
