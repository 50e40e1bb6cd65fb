#pragma once

#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip. Whether it is playing follows the engine's real-time clock, not the sound card, so the game
/// behaves the same with and without one. It stops when it is disabled.
class AudioSource : public Component {
 public:
  /// Stops what plays.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const AudioClip* Clip() const { return voice.clip.get(); }

  float Volume() const { return voice.volume; }
  float Pitch() const { return voice.pitch; }
  bool Loop() const { return voice.loop; }
  /// 0..1.
  void SetVolume(float volume);
  /// The playing speed; 1 is as recorded.
  void SetPitch(float pitch);
  void SetLoop(bool loop);

  /// From the beginning, also when it is playing already.
  void Play(float delaySeconds = 0);
  void Stop();
  /// True during the delay too.
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }

  double ClipSecondsPlayed() const;

  Mixer::Voice voice;
  Mixer::VoiceId playing = 0;
  double pitchSince = 0;  ///< Real time from which the present pitch has counted.
  double playedBefore = 0;
};

}  // namespace engine
