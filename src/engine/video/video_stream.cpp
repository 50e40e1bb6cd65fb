/*
 * Hands decoded pictures from a background job to the player through a short queue under one
 * mutex. The job sleeps while the queue is full and goes on when a picture is taken or the stream
 * is closed. Its own shared pointer keeps the stream alive until decoding ends.
 */
#include "engine/video/video_stream.h"

#include <dlfcn.h>

#include "engine/data/resources.h"
#include "engine/support/console.h"
#include "engine/video/video_decoder.h"

namespace engine {
namespace {

constexpr size_t FramesAhead = 3;

/// Loads the module, which then stays. Null when that fails.
decltype(&OpenVideoFile) LoadDecoder() {
  void* module = dlopen((Resources::ProgramFolder() + "/hangtime-video.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module ? dlsym(module, "OpenVideoFile") : nullptr;
  if (!entry) Console::Error(std::string("Videos cannot be played: ") + dlerror());
  return reinterpret_cast<decltype(&OpenVideoFile)>(entry);
}

}  // namespace

std::shared_ptr<VideoStream> VideoStream::Open(std::string path, int width, int height) {
  const auto stream = std::make_shared<VideoStream>();
  BackgroundWork::Run([stream, path = std::move(path), width, height] { stream->Decode(path, width, height); });
  return stream;
}

std::optional<VideoStream::Frame> VideoStream::Take() {
  const std::scoped_lock lock(mutex);
  if (frames.empty()) return std::nullopt;
  Frame frame = std::move(frames.front());
  frames.pop_front();
  // The job is about to wake, so it counts as work again; after the last picture nothing would
  // reset this.
  if (!decoded && !work) work.emplace();
  changed.notify_one();
  return frame;
}

bool VideoStream::HasEnded() {
  const std::scoped_lock lock(mutex);
  return decoded && frames.empty();
}

void VideoStream::Close() {
  const std::scoped_lock lock(mutex);
  closed = true;
  changed.notify_one();
}

void VideoStream::Decode(const std::string& path, int width, int height) {
  // Loaded once, by the first job to get here; a failure is remembered too.
  static const auto open = LoadDecoder();
  const std::unique_ptr<VideoDecoder> decoder(open ? open(path.c_str()) : nullptr);
  while (decoder) {
    Frame frame{Image(width, height)};
    // Leaves at the end, at damage or once closed.
    if (!decoder->Next(frame.image.pixels.data(), width, height, frame.duration) || !Offer(std::move(frame))) break;
  }
  const std::scoped_lock lock(mutex);
  decoded = true;
  work.reset();
}

bool VideoStream::Offer(Frame frame) {
  std::unique_lock lock(mutex);
  frames.push_back(std::move(frame));
  // A full queue means that the job only waits from here on.
  if (frames.size() == FramesAhead) work.reset();
  // The condition is checked before sleeping, so a Close() that came earlier is not missed.
  changed.wait(lock, [this] { return closed || frames.size() < FramesAhead; });
  return !closed;
}

}  // namespace engine
