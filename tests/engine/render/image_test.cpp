/*
 * Builds images in memory, encodes them as PNG or JPEG and checks what Image::Decode makes of the
 * bytes. A noise pattern and a small libjpeg encoder supply the input, so the tests need no
 * picture files. PNG must come back exact, JPEG only near, and cut, altered or oversized files
 * must give no image.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

using namespace engine;

namespace {

Image Noise(int width, int height, PixelFormat format) {
  Image image(width, height, format);
  // The low byte of i * i / 7 is kept, so the pattern varies and yet is the same in every run:
  // bytes 5 and 6 become 3 and 5.
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * i / 7);
  return image;
}

std::string ToJpeg(Image image) {
  jpeg_compress_struct encoder;
  jpeg_error_mgr errors;
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &bytes, &size);
  encoder.image_width = image.width;
  encoder.image_height = image.height;
  encoder.input_components = 3;
  encoder.in_color_space = JCS_RGB;
  jpeg_set_defaults(&encoder);
  jpeg_start_compress(&encoder, TRUE);
  for (int y = 0; y < image.height; ++y) {
    JSAMPROW row = image.At(0, y);
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  std::string file(bytes, bytes + size);
  // jpeg_mem_dest allocated the buffer with malloc and left it to the caller, so it is freed here,
  // after the copy.
  free(bytes);
  return file;
}

TEST(Image, PngKeepsEveryPixelInEachFormat) {
  for (const PixelFormat format : {PixelFormat::R8, PixelFormat::Rgb8, PixelFormat::Rgba8}) {
    const Image original = Noise(13, 7, format);
    const auto decoded = Image::Decode(original.EncodePng());
    ASSERT_TRUE(decoded);
    // Decoding widens each format to RGBA, so the original is converted before the bytes are
    // compared.
    EXPECT_EQ(decoded->pixels, original.Converted(PixelFormat::Rgba8).pixels);
  }
}

TEST(Image, DecodesJpeg) {
  Image red(20, 10, PixelFormat::Rgb8);
  for (std::size_t i = 0; i < red.pixels.size(); i += 3) red.pixels[i] = 200;
  const auto decoded = Image::Decode(ToJpeg(red));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 20);
  EXPECT_NEAR(decoded->At(5, 5)[0], 200, 3);
  EXPECT_EQ(decoded->At(5, 5)[3], 255);
}

TEST(Image, RefusesDamagedAndEnormousFiles) {
  const std::string png = Noise(64, 64, PixelFormat::Rgb8).EncodePng(), jpeg = ToJpeg(Noise(64, 64, PixelFormat::Rgb8));
  std::string flipped = png;
  flipped[png.size() / 2] ^= 0x55;
  const Image tooWide(Image::MaxSide + 1, 1, PixelFormat::Rgb8);
  for (const std::string& file : {std::string(), std::string("<html>Not found</html>"), png.substr(0, png.size() / 2),
                                  flipped, jpeg.substr(0, jpeg.size() / 2), tooWide.EncodePng(), ToJpeg(tooWide)}) {
    EXPECT_FALSE(Image::Decode(file)) << file.size() << " bytes";
  }
}

}  // namespace
