#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {

class Texture;
class VideoStream;

/// Plays a video file into a texture, in real time and without sound. Where decoding falls behind, the video waits.
class VideoPlayer : public Component {
 public:
  /// The last picture of a shorter video stands until then, so that nothing chained to its end can spin.
  static constexpr double ShortestVideo = 1;

  ~VideoPlayer() override { Stop(); }

  /// The video is fitted into it, keeping its shape.
  std::shared_ptr<Texture> targetTexture;
  bool isLooping = false;

  /// The video's first picture is on the texture: once for each start, a loop's too.
  Event<> Started;
  /// The end of the video, also of a looping one.
  Event<> LoopPointReached;
  /// The file is no video that can be played.
  Event<> Failed;

  /// Starts the file from its beginning, in place of whatever was playing. Needs `targetTexture`.
  void Play(std::string path);
  void Stop();
  bool IsPlaying() const { return stream != nullptr; }

 private:
  void OnFrame() override;
  void OnDestroy() override { Stop(); }

  void ShowDuePicture();
  void HandleEnd();

  std::string file;
  std::shared_ptr<VideoStream> stream;
  bool hasPicture = false;
  double played = 0;
  double nextPictureAt = 0;
};

}  // namespace engine
