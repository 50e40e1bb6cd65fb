extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "engine/video/video_decoder.h"

namespace engine {
namespace {

// Limits the area and not each side: 9,437,184 pixels in whatever shape.
constexpr int64_t MaxPixels = 4096 * 2304;
constexpr double UsualFrameLength = 1.0 / 30;

// Decodes one video stream of a file, a picture for each Next(), and reuses the same packet,
// frames and scaler throughout. The pointers start out null or allocated, and FFmpeg's free
// functions accept null, so the destructor also cleans up after an Open() that stopped halfway.
class FfmpegDecoder final : public VideoDecoder {
 public:
  ~FfmpegDecoder() override {
    sws_freeContext(scaler);
    av_frame_free(&scaled);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&file);
  }

  bool Open(const std::string& path) {
    // The file came from the network: it may be a plain container only, never a playlist that names other files.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "mov,mp4,matroska,webm", 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The explicit "file:" keeps a path with a colon in it from being read as another protocol.
    const int opened = avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
    // Entries that were not consumed remain in the dictionary, so it is freed whether or not the
    // file opened.
    av_dict_free(&options);
    if (opened < 0) return false;

    const AVCodec* kind = nullptr;
    stream = av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
    if (stream < 0 || !(codec = avcodec_alloc_context3(kind))) return false;
    // Must be set before the codec opens and decodes, so that oversized pictures are refused.
    codec->max_pixels = MaxPixels;
    return avcodec_parameters_to_context(codec, file->streams[stream]->codecpar) >= 0 &&
           avcodec_open2(codec, kind, nullptr) >= 0;
  }

  bool Next(uint8_t* pixels, int width, int height, double& duration) override {
    if (!DecodeFrame()) return false;
    // Durations count in the stream's time base: 512 ticks of 1/12800 make 0.04 seconds.
    duration =
        frame->pkt_duration > 0 ? frame->pkt_duration * av_q2d(file->streams[stream]->time_base) : UsualFrameLength;
    return FitFrame(pixels, width, height);
  }

 private:
  bool DecodeFrame() {
    int status;
    // EAGAIN means that the codec wants more input, so packets are fed until it yields a picture,
    // reports its end or fails.
    while ((status = avcodec_receive_frame(codec, frame)) == AVERROR(EAGAIN)) {
      // At the end of the file, no packet makes the codec give up the pictures that it still holds.
      const bool hasPacket = av_read_frame(file, packet) >= 0;
      // Packets of other streams, such as sound, are read past without reaching the codec.
      const bool isOurs = !hasPacket || packet->stream_index == stream;
      const int sent = isOurs ? avcodec_send_packet(codec, hasPacket ? packet : nullptr) : 0;
      // Each packet read holds a reference to its data, which has to go before the next read, also
      // for skipped ones.
      av_packet_unref(packet);
      if (sent < 0) return false;
    }
    return status >= 0;
  }

  bool FitFrame(uint8_t* pixels, int width, int height) {
    // The smaller ratio keeps the shape: 1920x1080 in 512x512 scales by 0.267 to 512x288, with 112
    // rows left above and below.
    const double scale = std::min(1.0 * width / frame->width, 1.0 * height / frame->height);
    // The scaler writes past the ends of rows, so it gets a frame of its own, which has room for that.
    av_frame_unref(scaled);
    // Unreferencing cleared these fields too. With them set and no buffer attached,
    // sws_scale_frame allocates one.
    scaled->format = AV_PIX_FMT_RGBA;
    // The clamp leaves a very thin picture at least one pixel and keeps rounding inside the
    // target.
    scaled->width = std::clamp(static_cast<int>(frame->width * scale + 0.5), 1, width);
    scaled->height = std::clamp(static_cast<int>(frame->height * scale + 0.5), 1, height);
    // Reuses the scaler while sizes and format stay the same, and replaces it if the video changes
    // them midway.
    scaler =
        sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                             scaled->width, scaled->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler || sws_scale_frame(scaler, scaled, frame) < 0) return false;

    const int left = (width - scaled->width) / 2, top = (height - scaled->height) / 2;
    for (int row = 0; row < scaled->height; ++row) {
      // Copied row by row, as the scaler's rows may be padded beyond width * 4 bytes. Pixels
      // around the picture keep what they held.
      std::memcpy(pixels + ((top + row) * width + left) * 4, scaled->data[0] + row * scaled->linesize[0],
                  scaled->width * 4);
    }
    return true;
  }

  AVFormatContext* file = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  AVFrame* scaled = av_frame_alloc();
  SwsContext* scaler = nullptr;
  int stream = -1;
};

}  // namespace

VideoDecoder* OpenVideoFile(const char* path) {
  [[maybe_unused]] static const bool silenced = (av_log_set_level(AV_LOG_QUIET), true);
  auto decoder = std::make_unique<FfmpegDecoder>();
  // On failure the unique pointer destroys the half-opened decoder.
  return decoder->Open(path) ? decoder.release() : nullptr;
}

}  // namespace engine
