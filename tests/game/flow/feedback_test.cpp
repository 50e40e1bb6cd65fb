/*
 * Checks sounds and vibration by triggering them and asking the sound manager or a counting motor
 * what happened. The fixture loads the sounds into a fresh SfxManager before it wakes. Timing
 * matters in most of these checks, so they look shortly before and after a limit.
 */
#include <gtest/gtest.h>

#include "content/sounds.h"
#include "engine/platform/haptics.h"
#include "engine/platform/platform.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/feedback/sfx_play_handler.h"
#include "game/flow/feedback/vibration.h"
#include "game/flow/feedback/vibration_controller.h"
#include "support/frames.h"

namespace {

using namespace engine;
using namespace game;
using test::RunSeconds;

class Feedback : public testing::Test {
 protected:
  SfxManager& sfx = *SceneObject::Instantiate([](SceneObject& object) {
                       content::LoadSounds(object.Add<SfxManager>());
                     }).Get<SfxManager>();
};

TEST_F(Feedback, WithTheSoundOffNothingStartsButALoopCanStillBeStopped) {
  // Started while sound is on, because after the switch nothing new may start. The loop still
  // counts as playing then and must react to StopSound.
  sfx.PlaySoundLoop(ClipType::engineLoop);
  sfx.SwitchSoundEnabled();
  sfx.PlaySound(ClipType::hit1);
  RunSeconds(0.1);
  EXPECT_FALSE(sfx.IsPlaying(ClipType::hit1) || SfxManager::sfxEnabled());
  EXPECT_TRUE(sfx.IsPlaying(ClipType::engineLoop));
  sfx.StopSound(ClipType::engineLoop);
  EXPECT_FALSE(sfx.IsPlaying(ClipType::engineLoop));
}

TEST_F(Feedback, ATimedStopCountsFromTheClipsStart) {
  // The clock already stands at 10 s, so a delay measured from zero and not from the call would be
  // over at once.
  RunSeconds(10);
  for (const bool gameTimeDelay : {true, false}) {
    auto& handler = SceneObject::Create("prop").Add<SfxPlayHandler>();
    handler.clips = {ClipType::rain};
    handler.loop = true;
    handler.delay = 1;
    handler.useTimeForDelay = gameTimeDelay;
    handler.playDuration = 3;
    handler.InvokePlaySfx();
    // With a game-time delay the clip is silent at first; otherwise it counts as playing straight
    // away.
    EXPECT_NE(sfx.IsPlaying(ClipType::rain), gameTimeDelay);
    // 1 s of delay and 3 s of playing end at 4 s, so the checks are at 3.9 and 4.1 s.
    RunSeconds(3.9);
    EXPECT_TRUE(sfx.IsPlaying(ClipType::rain));
    RunSeconds(0.2);
    EXPECT_FALSE(sfx.IsPlaying(ClipType::rain));
  }
}

TEST_F(Feedback, ImpactsShareOneLimitAndObeyTheSwitch) {
  struct Counter : Haptics {
    void Play(Impact) override { ++impacts; }
    int impacts = 0;
  };
  const auto motor = std::make_shared<Counter>();
  Platform::Install<Haptics>(motor);
  auto& controller = SceneObject::Create("settings").Add<VibrationController>();
  RunSeconds(0.1);

  Vibration::PlayMediumVibe();
  RunSeconds(0.1);
  Vibration::PlayHeavyVibe();
  // The second impact comes 0.1 s after the first and is dropped. Passing true gets past the limit
  // and makes 2, and a plain one 0.2 s later makes 3.
  EXPECT_EQ(motor->impacts, 1);
  Vibration::PlayLightVibe(true);
  RunSeconds(0.2);
  Vibration::PlayLightVibe();
  EXPECT_EQ(motor->impacts, 3);
  controller.ChangeVibrationEnabled();
  // The switch is stronger than the argument that gets past the limit.
  Vibration::PlayLightVibe(true);
  EXPECT_EQ(motor->impacts, 3);
}

}  // namespace
