/*
 * Runs two clocks in seconds of video, the time played and the time when the next picture is due,
 * and takes pictures off a background stream as they fall due. The first clock stands still until
 * a picture has been shown.
 */
#include "engine/video/video_player.h"

#include "engine/render/texture.h"
#include "engine/support/console.h"
#include "engine/video/video_stream.h"

namespace engine {
namespace {

/// No picture stands for longer, whatever the file says, and the video never has more than this to catch up on.
constexpr double LongestPicture = 5;
constexpr double LongestLag = 0.1;

}  // namespace

void VideoPlayer::Play(std::string path) {
  if (!targetTexture) throw std::logic_error("A video needs a texture to play into");
  Stop();
  file = std::move(path);
  stream = VideoStream::Open(file, targetTexture->Width(), targetTexture->Height());
  hasPicture = false;
  played = nextPictureAt = 0;
}

void VideoPlayer::Stop() {
  if (stream) std::exchange(stream, nullptr)->Close();
}

void VideoPlayer::OnFrame() {
  if (!stream) return;
  if (hasPicture) played += Time::RealDeltaTime();
  ShowDuePicture();
  if (!stream->HasEnded()) {
    // With a picture due at 2.0 but not ready, the clock waits at 2.1.
    played = std::min(played, nextPictureAt + LongestLag);
  } else if (!hasPicture || played >= std::max(nextPictureAt, ShortestVideo)) {
    HandleEnd();
  }
}

void VideoPlayer::ShowDuePicture() {
  std::optional<VideoStream::Frame> due;
  while (played >= nextPictureAt) {
    auto frame = stream->Take();
    if (!frame) break;
    // The lower bound makes each picture advance the due time, so the loop ends; of several
    // overdue pictures only the last is shown.
    nextPictureAt += std::clamp(frame->duration, 0.001, LongestPicture);
    due = std::move(frame);
  }
  if (!due) return;
  targetTexture->SetImage(std::move(due->image));
  if (!std::exchange(hasPicture, true)) Started.Raise();
}

void VideoPlayer::HandleEnd() {
  Stop();
  // Stop() leaves this flag alone, so it still tells whether any picture came.
  if (!hasPicture) {
    Console::Warning("Cannot play the video " + file);
    return Failed.Raise();
  }
  // Restarts before the event, so that a listener's own Stop() or Play() has the last word.
  if (isLooping) Play(file);
  LoopPointReached.Raise();
}

}  // namespace engine
