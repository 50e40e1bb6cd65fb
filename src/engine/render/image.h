#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The value is the number of bytes in a pixel.
enum class PixelFormat { R8 = 1, Rgb8 = 3, Rgba8 = 4 };

/// Pixels in main memory: tightly packed rows, the top row first.
struct Image {
  /// Files that claim more than this are refused before anything is allocated.
  static constexpr int MaxSide = 8192;
  static constexpr int MaxPixels = 4096 * 4096;

  Image() = default;
  /// An image of zero bytes: black, and transparent if it has alpha.
  Image(int width, int height, PixelFormat format = PixelFormat::Rgba8);

  /// Reads a PNG or JPEG file into Rgba8; none if it is neither, damaged, cut short or enormous.
  static std::optional<Image> Decode(std::string_view file);
  /// The bytes of a PNG file in this image's own format; empty for an empty image.
  std::string EncodePng() const;

  bool Empty() const { return pixels.empty(); }
  int Channels() const { return static_cast<int>(format); }
  std::uint8_t* At(int x, int y) { return pixels.data() + Offset(x, y); }
  const std::uint8_t* At(int x, int y) const { return pixels.data() + Offset(x, y); }

  /// A copy in another format: grey spreads to all colours, and a missing alpha is opaque.
  Image Converted(PixelFormat target) const;
  /// Copies `source`, which has this image's format, with its top left at (x, y). What falls outside is dropped.
  void Paste(const Image& source, int x, int y);
  /// Multiplies the colours by their alpha.
  void Premultiply();

  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::Rgba8;
  std::vector<std::uint8_t> pixels;

 private:
  std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * Channels(); }
};

}  // namespace engine
