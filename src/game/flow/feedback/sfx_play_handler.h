#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/flow/feedback/clip_type.h"

namespace game {

/// A prop's own sound: one of a list of clips, with an optional delay, length and fades.
class SfxPlayHandler : public engine::Component {
 public:
  std::vector<ClipType> clips;  ///< One is picked for each play.
  bool startOnAwake = false;
  bool stopOnDisable = false;  ///< A loop is always stopped.
  bool loop = false;
  float playDuration = -1;  ///< Game seconds from the clip's start to its stop; 0 or less lets it play.
  float volume = 1;
  float pitch = 1;
  float delay = 0;               ///< Seconds.
  bool useTimeForDelay = false;  ///< The delay is game time, not real time.

  bool useStartDuration = false;  ///< Fades in from these:
  float startDuration = 1, startVolume = 0.5f, startPitch = 0.5f;
  bool useStopDuration = false;  ///< Fades out to these:
  float stopDuration = 1, stopVolume = 0.5f, stopPitch = 0.5f;

  void InvokePlaySfx();
  void StopSfx();
  void StopSfx(float fadeSeconds, float endVolume, float endPitch);

 private:
  struct Level {
    float volume, pitch;
  };

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  engine::Routine Play();
  engine::Routine Fade(Level from, Level to, float seconds);
  engine::Routine FadeOut(Level to, float seconds);
  void StopNow();

  std::optional<ClipType> playedSfx;
  engine::RoutineHandle playing;
};

}  // namespace game
