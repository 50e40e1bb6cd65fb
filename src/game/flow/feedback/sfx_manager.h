#pragma once

#include <functional>
#include <memory>

#include "game/flow/feedback/clip_type.h"
#include "game/flow/scene_singleton.h"
#include "game/flow/utility/objects.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace game {

/// Plays every sound of the game, with one source for each clip, behind the stored sound switch.
class SfxManager : public Utils::SceneSingleton<SfxManager> {
 public:
  using ClipType = game::ClipType;

  /// Ready to play even before its own OnCreate has run.
  static SfxManager* Instance();

  /// From the beginning. A loop that plays already is left alone.
  void PlaySound(ClipType clip, float volume = 1, float pitch = 1, float delay = 0, bool loop = false);
  void PlaySoundLoop(ClipType clip, float pitch = 1, float volume = 1) { PlaySound(clip, volume, pitch, 0, true); }
  /// Works with the sound switched off too.
  void StopSound(ClipType clip);
  // These act only during a run, on a clip that plays.
  void SetSoundPitch(ClipType clip, float pitchVal);
  void SetSoundVolume(ClipType clip, float volumeVal);
  bool IsPlaying(ClipType clip) const;

  /// The stored switch.
  static bool sfxEnabled();
  static void SetSfxEnabled(bool enabled);
  /// Sounds that are playing go on.
  void SwitchSoundEnabled();

  /// Reads a clip; each is asked for when it first plays, so what a run never plays takes no memory.
  std::function<std::shared_ptr<const engine::AudioClip>(ClipType)> loadClip;
  /// The switch's two looks.
  ObjectList onObjects, offObjects;

 private:
  void OnCreate() override;

  void Init();
  void Refresh();
  engine::AudioSource& SourceOf(ClipType clip) const { return *audioSources[static_cast<int>(clip)]; }
  bool CanAdjust(ClipType clip) const;

  std::array<engine::Ref<engine::AudioSource>, ClipCount> audioSources;
  bool soundOn = false;
};

}  // namespace game
