/*
 * Allocates, converts, combines and premultiplies pixel buffers, with Offset as the one rule for
 * where a pixel lies.
 */
#include "engine/render/image.h"

#include <algorithm>

namespace engine {

// Negative sides become 0. Offset reads width and format, so those must stay declared before
// pixels; a 4 by 2 Rgba8 image gets 32 bytes.
Image::Image(int width, int height, PixelFormat format)
    : width(std::max(width, 0)), height(std::max(height, 0)), format(format), pixels(Offset(0, this->height)) {}

Image Image::Converted(PixelFormat target) const {
  if (target == format) return *this;
  Image result(width, height, target);
  const int from = Channels(), to = result.Channels();
  for (std::size_t i = 0, count = pixels.size() / from; i < count; ++i) {
    const std::uint8_t* source = &pixels[i * from];
    // Channel 3 exists only in an Rgba8 target, and the source then has no alpha. Converting
    // colour to R8 keeps just the red.
    for (int c = 0; c < to; ++c) result.pixels[i * to + c] = c == 3 ? 255 : source[from == 1 ? 0 : c];
  }
  return result;
}

void Image::Paste(const Image& source, int x, int y) {
  // Pasting at x = -1 makes left 0, so copying starts at source column 1.
  const int left = std::max(x, 0), right = std::min(x + source.width, width);
  if (source.format != format || left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
    std::copy_n(source.At(left - x, row - y), (right - left) * Channels(), At(left, row));
  }
}

void Image::Premultiply() {
  if (format != PixelFormat::Rgba8) return;
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    // Adding 127 rounds to nearest instead of down.
    for (std::size_t c = i; c < i + 3; ++c)
      pixels[c] = static_cast<std::uint8_t>((pixels[c] * pixels[i + 3] + 127) / 255);
  }
}

}  // namespace engine
