/*
 * Plays clips of a constant level, so that each factor of the mix can be read straight off a
 * rendered sample. LevelAfter renders the mix itself and so moves it on, each call continuing
 * where the last one stopped, while the test without a device lets frames pass instead. The last
 * test inspects the samples of the stored sounds.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/data/resources.h"
#include "support/frames.h"

namespace {

using namespace engine;

AudioSource& SteadySource(float seconds) {
  auto& source = SceneObject::Create("source").Add<AudioSource>();
  // 16384 is half of the 16-bit range, so the clip alone gives 0.5.
  const std::vector<int16_t> halfLevel(RoundToInt(seconds * Mixer::SampleRate), 16384);
  source.SetClip(std::make_shared<AudioClip>(AudioClip{Mixer::SampleRate, halfLevel}));
  return source;
}

/// The last sample of the next stretch of the mix.
float LevelAfter(float seconds) {
  std::vector<float> mix(RoundToInt(seconds * Mixer::SampleRate));
  Mixer::Render(mix);
  return mix.back();
}

TEST(Audio, TheMixHonoursDelayVolumePitchAndTheListener) {
  // At pitch 2 the clip lasts 0.5 s, from 0.1 to 0.6. The readings fall at 0.09, 0.19, 0.59 and
  // 0.61 s: silence, 0.5 * 0.5 = 0.25, half of that, silence.
  AudioSource& source = SteadySource(1);
  source.SetVolume(0.5f);
  source.SetPitch(2);
  source.Play(0.1f);
  EXPECT_EQ(LevelAfter(0.09f), 0);
  EXPECT_FLOAT_EQ(LevelAfter(0.1f), 0.25f);
  Mixer::SetListenerVolume(0.5f);
  EXPECT_FLOAT_EQ(LevelAfter(0.4f), 0.125f);
  EXPECT_EQ(LevelAfter(0.02f), 0);
}

TEST(Audio, ManyLoopsNeverClipAndFallSilentWithTheirObjects) {
  std::vector<SceneObject*> objects;
  for (int i = 0; i < 4; ++i) {
    AudioSource& source = SteadySource(0.01f);
    source.SetLoop(true);
    source.Play();
    objects.push_back(&source.Object());
  }
  // Four sources of 0.5 add up to 2, which has to be held just under full level.
  const float level = LevelAfter(0.1f);
  EXPECT_TRUE(level > 0.9f && level <= 1) << level;
  for (SceneObject* object : objects) object->Destroy();
  test::RunFrames();
  EXPECT_GT(LevelAfter(0.001f), 0) << "a stop fades";
  EXPECT_EQ(LevelAfter(0.01f), 0);
}

TEST(Audio, WithoutADeviceAClipStillEndsOnTime) {
  AudioSource& source = SteadySource(1);
  source.Play();
  test::RunSeconds(0.5);
  // Half of the clip is left and now takes a whole second: still playing after 0.9 s, over after
  // 1.1 s.
  source.SetPitch(0.5f);
  test::RunSeconds(0.9);
  EXPECT_TRUE(source.IsPlaying());
  test::RunSeconds(0.2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, EveryBakedClipIsAudibleAndBeginsAndEndsWithoutAClick) {
  const std::vector<std::string> names = Resources::List("sounds");
  // Also keeps the loop below from passing on an empty list.
  EXPECT_EQ(names.size(), 31u);
  for (const std::string& name : names) {
    const std::vector<int16_t>& samples = AudioClip::Load(name)->samples;
    int peak = 0, steepest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
      peak = std::max(peak, std::abs(samples[i]));
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_TRUE(peak > 3000 && peak < 24000) << name;
    if (name.find("Loop") != name.npos || name.ends_with("/rain.wav")) {
      // A loop jumps from its last sample to its first, so that jump may not exceed the steepest
      // step inside the clip.
      EXPECT_LE(std::abs(samples.front() - samples.back()), steepest) << name;
    } else {
      EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 100) << name;
    }
  }
}

}  // namespace
