// Image's file formats. Both decoders are given downloaded files, so they trust nothing in them.
#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "engine/render/image.h"

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace engine {
namespace {

// The 64-bit parameters keep the product from overflowing. Both limits matter: 8192 by 8192 passes
// the side check but has four times the pixels allowed.
bool IsAcceptableSize(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width <= Image::MaxSide && height <= Image::MaxSide &&
         width * height <= Image::MaxPixels;
}

std::optional<Image> DecodePng(std::string_view file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return std::nullopt;
  if (!IsAcceptableSize(png.width, png.height)) {
    // The reader's state has to be freed here because png_image_finish_read, which otherwise frees
    // it on success and failure alike, is not reached.
    png_image_free(&png);
    return std::nullopt;
  }
  // Set after the header is read, since that fills in the file's own format. The library then
  // converts to four bytes a pixel, which matches the default format of Image.
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
  return image;
}

/// The library reports failure by a call that must not return, so reading sits in a function that it can jump out of.
class JpegReader {
 public:
  // The error handlers must be in place before the decoder is created, as creating it can already
  // fail. jpeg_create_decompress clears the structure but keeps err and client_data.
  JpegReader() {
    decoder.err = jpeg_std_error(&errors);
    decoder.client_data = this;
    errors.error_exit = Abandon;
    // Warnings mean damaged data, which the library would paper over with grey.
    errors.emit_message = [](j_common_ptr info, int level) {
      // Warnings have a negative level; the rest are trace messages and are ignored.
      if (level < 0) Abandon(info);
    };
  }
  // Also cleans up after a jump out of Read. If the decoder was never created, its zeroed memory
  // manager pointer makes this do nothing.
  ~JpegReader() { jpeg_destroy_decompress(&decoder); }

  bool Read(std::string_view file, Image& image) {
    // Returns 0 at first and 1 when Abandon jumps back here. The jump skips destructors, so keep
    // no local that owns memory alive across the library calls; the pixels belong to the caller's
    // image.
    if (setjmp(escape)) return false;
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&decoder, TRUE);
    // Checked before decompression starts and the pixels are allocated.
    if (!IsAcceptableSize(decoder.image_width, decoder.image_height)) return false;
    // Reading the header chooses a default colour space, so this has to follow it.
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    image = Image(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height));
    // The library advances output_scanline itself, and each row is decoded straight into the
    // image.
    while (decoder.output_scanline < decoder.output_height) {
      JSAMPROW row = image.At(0, static_cast<int>(decoder.output_scanline));
      jpeg_read_scanlines(&decoder, &row, 1);
    }
    return true;
  }

 private:
  [[noreturn]] static void Abandon(j_common_ptr info) {
    std::longjmp(static_cast<JpegReader*>(info->client_data)->escape, 1);
  }

  jpeg_decompress_struct decoder{};
  jpeg_error_mgr errors{};
  std::jmp_buf escape{};
};

}  // namespace

std::optional<Image> Image::Decode(std::string_view file) {
  constexpr std::size_t SignatureLength = 8;
  // The signature check reads eight bytes, so shorter input must stop here.
  if (file.size() < SignatureLength) return std::nullopt;
  // Whatever lacks the PNG signature is tried as JPEG, whose reader refuses anything else.
  if (png_sig_cmp(reinterpret_cast<png_const_bytep>(file.data()), 0, SignatureLength) == 0) return DecodePng(file);
  Image image;
  if (!JpegReader().Read(file, image)) return std::nullopt;
  return image;
}

std::string Image::EncodePng() const {
  if (Empty()) return {};
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = format == PixelFormat::R8     ? PNG_FORMAT_GRAY
               : format == PixelFormat::Rgb8 ? PNG_FORMAT_RGB
                                             : PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound for the file. Writing replaces size with the true length, to which the string
  // is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string file(size, '\0');
  if (!png_image_write_to_memory(&png, file.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
  file.resize(size);
  return file;
}

}  // namespace engine
