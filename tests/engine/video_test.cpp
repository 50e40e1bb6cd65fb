/*
 * Plays video files into a texture and counts the start, end and failure events the player raises.
 * Watch advances a fixed number of frames and waits for background work before each, so the timing
 * checks do not hang on the decoder's speed.
 */
#include <thread>

#include "engine/data/files.h"
#include "engine/data/resources.h"
#include "engine/render/texture.h"
#include "engine/support/background_work.h"
#include "engine/video/video_player.h"
#include "support/console_capture.h"
#include "support/frames.h"
#include "support/temp_folder.h"

namespace {

using namespace engine;

class Video : public testing::Test {
 protected:
  Video() {
    player.targetTexture = Texture::Create(Image(96, 64));
    player.Started.AddPermanent([this] { ++starts; });
    player.LoopPointReached.AddPermanent([this] { ++ends; });
    player.Failed.AddPermanent([this] { ++failures; });
  }

  /// Lets the decoder catch up before every frame.
  static void Watch(double seconds) {
    for (int frames = RoundToInt(seconds / test::FrameLength); frames > 0; --frames) {
      while (BackgroundWork::IsPending()) std::this_thread::yield();
      test::RunFrames();
    }
  }

  // On Linux this lists the files mapped into the process, so it shows whether the library has
  // been loaded yet.
  static bool IsDecoderLoaded() { return ReadFile("/proc/self/maps")->find("libavcodec") != std::string::npos; }

  /// Four seconds of a blue square.
  const std::string sample = Resources::ProgramFolder() + "/../samples/puffer.mp4";
  VideoPlayer& player = SceneObject::Create("Screen").Add<VideoPlayer>();
  int starts = 0, ends = 0, failures = 0;
};

TEST_F(Video, PlaysInRealTimeKeepsItsShapeAndLoops) {
  // Holds only in a process where no video has been played so far, since the decoder is loaded on
  // demand.
  EXPECT_FALSE(IsDecoderLoaded());
  Time::SetTimeScale(0);
  player.isLooping = true;
  player.Play(sample);
  Watch(0.5);
  EXPECT_TRUE(IsDecoderLoaded());
  const Image early = player.targetTexture->Pixels();
  EXPECT_EQ(early.At(8, 30)[3], 0) << "beside the picture";
  EXPECT_GT(early.At(76, 4)[2], early.At(76, 4)[0] + 80);

  // The clip lasts 4 seconds: 0.5 + 3.4 = 3.9 comes just before its end, 0.2 more just after it,
  // and 8.2 in total after the second. Each loop raises Started again, which with the first makes
  // 3.
  Watch(3.4);
  EXPECT_NE(player.targetTexture->Pixels().pixels, early.pixels);
  EXPECT_EQ(ends, 0);
  Watch(0.2);
  EXPECT_EQ(ends, 1);
  Watch(4.1);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(starts, 3);
}

TEST_F(Video, WhatIsNoVideoFailsAndADamagedOneEndsAtItsOwnPace) {
  const test::TempFolder folder;
  const test::ConsoleCapture quiet;
  const std::string bytes = ReadFile(sample).value();
  folder.Write("good.mp4", bytes);
  // Empty, a picture, half a video, and a playlist that names a good file beside it. Following the
  // playlist would play that file, so a failure is expected there too. The counter is reset each
  // time, so each content must fail exactly once.
  for (const std::string& content : {std::string(), Image(8, 8).EncodePng(), bytes.substr(0, bytes.size() / 2),
                                     std::string("ffconcat version 1.0\nfile good.mp4\n")}) {
    player.Play(folder.Write("bad.mp4", content));
    Watch(0.1);
    EXPECT_EQ(std::exchange(failures, 0), 1) << content.substr(0, 8);
  }

  std::string damaged = bytes;
  // Overwrites the stretch from one sixth to two thirds of the file. The player must neither fail
  // nor rush to the end: nothing is reported at 0.9 seconds, and the end has come by 4.2.
  std::fill_n(damaged.begin() + bytes.size() / 6, bytes.size() / 2, '\xff');
  player.Play(folder.Write("damaged.mp4", damaged));
  Watch(0.9);
  EXPECT_EQ(ends + failures, 0);
  Watch(3.3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(starts, 1) << "the damaged one only";
}

}  // namespace
