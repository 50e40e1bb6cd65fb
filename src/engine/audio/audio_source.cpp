/*
 * Controls one mixer voice and works out from the real-time clock how far it has played. Each
 * setter updates the local voice and hands it to the mixer, where the id 0 matches nothing.
 */
#include "engine/audio/audio_source.h"

namespace engine {
namespace {

constexpr float HighestPitch = 3;

}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Must come first: it clears the id, so that the new clip never reaches the channel still fading
  // out the old one.
  Stop();
  voice.clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  voice.volume = volume > 0 ? std::min(volume, 1.f) : 0;
  Mixer::Change(playing, voice);
}

void AudioSource::SetPitch(float pitch) {
  // Banks the time played at the old pitch before that changes. Two seconds at pitch 1, then one
  // at pitch 2, make 2 + 1 * 2 = 4.
  playedBefore = ClipSecondsPlayed();
  // During a delay the start lies ahead and must stay there.
  pitchSince = std::max(pitchSince, Time::PreciseRealNow());
  voice.pitch = pitch > 0 ? std::min(pitch, HighestPitch) : 0;
  Mixer::Change(playing, voice);
}

void AudioSource::SetLoop(bool loop) {
  // A clip that ran out still has its id; without clearing it, turning the loop on would make
  // IsPlaying true again.
  if (!IsPlaying()) Stop();
  voice.loop = loop;
  Mixer::Change(playing, voice);
}

void AudioSource::Play(float delaySeconds) {
  Stop();
  if (!voice.clip || !Enabled() || !Object().ActiveInHierarchy()) return;
  playing = Mixer::Start(voice, delaySeconds);
  pitchSince = Time::PreciseRealNow() + std::max(delaySeconds, 0.f);
  playedBefore = 0;
}

void AudioSource::Stop() { Mixer::Stop(std::exchange(playing, 0)); }

// A nonzero id implies a clip, since Play demands one and SetClip stops first.
bool AudioSource::IsPlaying() const { return playing && (voice.loop || ClipSecondsPlayed() < voice.clip->Seconds()); }

double AudioSource::ClipSecondsPlayed() const {
  return playedBefore + std::max(Time::PreciseRealNow() - pitchSince, 0.0) * voice.pitch;
}

}  // namespace engine
