/*
 * Gives each clip its own audio source, so a clip restarts itself without cutting off another.
 * Init runs from Instance or OnCreate, whichever comes first, and Refresh copies the stored switch
 * into soundOn, which PlaySound and the adjusting methods obey.
 */
#include "game/flow/feedback/sfx_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/settings.h"
#include "game/flow/game_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* SwitchKey = "sfxEnabled";
constexpr float ShortestDelay = 0.001f;

}  // namespace

SfxManager* SfxManager::Instance() {
  SfxManager* manager = SceneSingleton::Instance();
  if (manager) manager->Init();
  return manager;
}

void SfxManager::OnCreate() {
  SceneSingleton::OnCreate();
  Init();
}

void SfxManager::Init() {
  // The sources are added together, so the first one tells whether all are there.
  if (audioSources.front()) return;
  for (auto& source : audioSources) source = Object().Add<AudioSource>();
  Refresh();
}

void SfxManager::Refresh() {
  soundOn = sfxEnabled();
  SetActive(onObjects, soundOn);
  SetActive(offObjects, !soundOn);
}

void SfxManager::PlaySound(ClipType clip, float volume, float pitch, float delay, bool loop) {
  if (!soundOn || (loop && IsPlaying(clip))) return;
  AudioSource& source = SourceOf(clip);
  // The clip stays on its source, so later plays do not load it again.
  if (!source.Clip() && loadClip) source.SetClip(loadClip(clip));
  source.Stop();
  source.SetLoop(loop);
  source.SetVolume(volume);
  source.SetPitch(pitch);
  // Delays up to a millisecond count as none.
  source.Play(delay > ShortestDelay ? delay : 0);
}

void SfxManager::StopSound(ClipType clip) { SourceOf(clip).Stop(); }

void SfxManager::SetSoundPitch(ClipType clip, float pitchVal) {
  if (CanAdjust(clip)) SourceOf(clip).SetPitch(pitchVal);
}

void SfxManager::SetSoundVolume(ClipType clip, float volumeVal) {
  if (CanAdjust(clip)) SourceOf(clip).SetVolume(volumeVal);
}

bool SfxManager::IsPlaying(ClipType clip) const { return SourceOf(clip).IsPlaying(); }

bool SfxManager::CanAdjust(ClipType clip) const { return soundOn && GameManager::inGameplay && IsPlaying(clip); }

// A player who has never touched the switch has sound.
bool SfxManager::sfxEnabled() { return Settings::GetInt(SwitchKey, 1) == 1; }

void SfxManager::SetSfxEnabled(bool enabled) { Settings::SetBool(SwitchKey, enabled); }

void SfxManager::SwitchSoundEnabled() {
  SetSfxEnabled(!sfxEnabled());
  // Takes the new value into soundOn and swaps the button's looks.
  Refresh();
}

}  // namespace game
