#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/render/image.h"
#include "engine/support/background_work.h"

namespace engine {

/// One pass through a video file, decoded a few pictures ahead on a thread of its own. No call waits for that thread.
class VideoStream {
 public:
  struct Frame {
    Image image;
    double duration = 0;  ///< Seconds.
  };

  /// The pictures come in that size.
  static std::shared_ptr<VideoStream> Open(std::string path, int width, int height);

  /// None while the next picture is not ready, and after the last.
  std::optional<Frame> Take();
  /// Every picture has been taken. A file that is no video ends without one.
  bool HasEnded();
  /// Lets the thread end.
  void Close();

 private:
  void Decode(const std::string& path, int width, int height);
  /// Waits for room for the picture after this one; false once the stream is closed.
  bool Offer(Frame frame);

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Frame> frames;
  /// Held while the thread has something to do.
  std::optional<BackgroundWork> work{std::in_place};
  bool decoded = false;
  bool closed = false;
};

}  // namespace engine
