/*
 * Plays one clip picked from a list through SfxManager, with the waiting and fading done in
 * routines. InvokePlaySfx picks the clip and starts Play; StopSfx ends it at once or through
 * FadeOut. playedSfx remembers the pick, so that fades and stops reach the right source.
 */
#include "game/flow/feedback/sfx_play_handler.h"

#include "engine/math/random.h"
#include "game/flow/feedback/sfx_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float ShortestFade = 0.001f;

}  // namespace

void SfxPlayHandler::OnCreate() {
  if (startOnAwake) InvokePlaySfx();
}

void SfxPlayHandler::OnDisable() {
  if (!stopOnDisable && !loop) return;
  playing.Stop();
  StopNow();
}

void SfxPlayHandler::InvokePlaySfx() {
  if (clips.empty()) return;
  // Must come before the new pick: an earlier Play still waiting to stop would otherwise cut the
  // new clip.
  playing.Stop();
  playedSfx = clips.size() == 1 ? clips.front() : clips[Random::Range(0, static_cast<int>(clips.size()))];
  playing = StartRoutine(Play());
}

void SfxPlayHandler::StopSfx() { StopSfx(useStopDuration ? stopDuration : 0, stopVolume, stopPitch); }

void SfxPlayHandler::StopSfx(float fadeSeconds, float endVolume, float endPitch) {
  playing.Stop();
  // Without an active object, or with a fade of a millisecond or less, the sound is cut at once.
  if (playedSfx && fadeSeconds > ShortestFade && Object().ActiveInHierarchy()) {
    playing = StartRoutine(FadeOut({endVolume, endPitch}, fadeSeconds));
  } else {
    StopNow();
  }
}

Routine SfxPlayHandler::Play() {
  if (useTimeForDelay && delay > 0) co_await Seconds{delay};

  const float sourceDelay = useTimeForDelay ? 0 : delay;
  const Level full{volume, pitch}, first = useStartDuration ? Level{startVolume, startPitch} : full;
  SfxManager::Instance()->PlaySound(*playedSfx, first.volume, first.pitch, sourceDelay, loop);
  if (useStartDuration) StartRoutine(Fade(first, full, startDuration));
  if (playDuration <= 0) co_return;

  // The source's delay runs in real time and the length in game time, so they are waited for
  // separately.
  if (sourceDelay > 0) co_await RealSeconds{sourceDelay};
  co_await Seconds{playDuration};
  StopNow();
}

Routine SfxPlayHandler::Fade(Level from, Level to, float seconds) {
  // A length of 0 skips the loop, so nothing is divided by it. Going from volume 0.5 to 1 in one
  // second, a quarter second gives 0.625.
  for (const float start = Time::Now(); Time::Now() < start + seconds;) {
    const float progress = (Time::Now() - start) / seconds;
    SfxManager::Instance()->SetSoundVolume(*playedSfx, Lerp(from.volume, to.volume, progress));
    SfxManager::Instance()->SetSoundPitch(*playedSfx, Lerp(from.pitch, to.pitch, progress));
    co_await NextFrame{};
  }
}

Routine SfxPlayHandler::FadeOut(Level to, float seconds) {
  co_await Fade({volume, pitch}, to, seconds);
  StopNow();
}

void SfxPlayHandler::StopNow() {
  // On teardown the manager may have gone first.
  if (playedSfx && SfxManager::IsInstanceExists()) SfxManager::Instance()->StopSound(*playedSfx);
}

}  // namespace game
