#pragma once

#include <cstdint>

namespace engine {

/// An open video file. The decoding libraries are large, so they live in a module that the first video loads, and this
/// is all that the engine and that module know of each other.
class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;

  /// Fits the next picture into the middle of these RGBA pixels, top row first, and gives the seconds for which it
  /// stands. False at the end of the video, or where it is damaged.
  virtual bool Next(uint8_t* pixels, int width, int height, double& duration) = 0;
};

/// The module's one entry. The caller owns the decoder; null when the file is no video.
extern "C" VideoDecoder* OpenVideoFile(const char* path);

}  // namespace engine
