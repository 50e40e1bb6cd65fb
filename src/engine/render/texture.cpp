#include "engine/render/texture.h"

#include <GLES3/gl3.h>
// After the above, which it needs.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

GLenum LayoutOf(PixelFormat format) {
  return format == PixelFormat::R8 ? GL_RED : format == PixelFormat::Rgb8 ? GL_RGB : GL_RGBA;
}

GLint StorageOf(PixelFormat format) {
  return format == PixelFormat::R8 ? GL_R8 : format == PixelFormat::Rgb8 ? GL_RGB8 : GL_RGBA8;
}

bool DeviceKeepsBlueFirst() {
  static const bool kept = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
  }();
  return kept;
}

/// Builds the bound texture's halved copies. The software driver draws them, and if it is still filling what came
/// before, every later frame that samples the texture stops at its first draw with it until all before is filled, and
/// is filled in two passes. Waiting for the driver here costs once, at upload.
void GenerateMipmaps() {
  glFinish();
  glGenerateMipmap(GL_TEXTURE_2D);
}

/// A picture of half the size, each pixel the mean of four. The colours are premultiplied, so the mean is right.
Image Halved(const Image& source) {
  Image half(source.width / 2, source.height / 2, source.format);
  const int channels = source.Channels();
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t *upper = source.At(0, 2 * y), *lower = source.At(0, 2 * y + 1);
    std::uint8_t* out = half.At(0, y);
    for (int x = 0; x < half.width * channels; ++x) {
      const int left = (x / channels) * 2 * channels + x % channels, right = left + channels;
      out[x] = static_cast<std::uint8_t>((upper[left] + upper[right] + lower[left] + lower[right] + 2) / 4);
    }
  }
  return half;
}

Image Halved(Image image, int times) {
  for (int i = 0; i < times; ++i) image = Halved(image);
  return image;
}

int halvingsWanted = 0;

}  // namespace

void Texture::SetHalvings(int count) { halvingsWanted = std::max(count, 0); }

Texture::Texture(Image image, TextureOptions options) : options(options) { Texture::SetImage(std::move(image)); }

Texture::Texture(int width, int height, RowSource load, TextureOptions options)
    : width(width), height(height), options(options), load(std::move(load)) {}

std::shared_ptr<Texture> Texture::Create(Image image, TextureOptions options) {
  return std::make_shared<Texture>(std::move(image), options);
}

void Texture::SetImage(Image replacement) {
  if (replacement.width != width || replacement.height != height || replacement.format != image.format) Unload();
  image = std::move(replacement);
  if (!options.premultiplied) image.Premultiply();
  width = image.width;
  height = image.height;
  load = nullptr;
  firstChangedRow = 0;
  endChangedRow = height;
}

void Texture::Update(int x, int y, const Image& patch) {
  if (options.premultiplied || patch.format != PixelFormat::Rgba8) {
    image.Paste(patch, x, y);
  } else {
    Image premultiplied = patch;
    premultiplied.Premultiply();
    image.Paste(premultiplied, x, y);
  }
  const int first = std::clamp(y, 0, image.height), end = std::clamp(y + patch.height, 0, image.height);
  firstChangedRow = firstChangedRow < endChangedRow ? std::min(firstChangedRow, first) : first;
  endChangedRow = std::max(endChangedRow, end);
}

int Texture::Halvings() const {
  int halvings = options.bakedForTheInterface && !drawnInTheWorld ? std::min(halvingsWanted, options.mipLevels) : 0;
  while (halvings > 0 && (width % (1 << halvings) != 0 || height % (1 << halvings) != 0)) --halvings;
  return halvings;
}

void Texture::Bind() {
  wasDrawn = true;
  if (handle && uploadedHalvings != Halvings()) Unload();
  if (!handle) return Upload();
  glBindTexture(GL_TEXTURE_2D, handle.Id());
  if (firstChangedRow < endChangedRow) UploadChangedRows();
}

void Texture::Upload() {
  handle = GpuHandle(GpuHandle::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, handle.Id());
  uploadedHalvings = Halvings();
  const int mipLevels = options.mipLevels - uploadedHalvings;
  const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipLevels > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const Image halved = uploadedHalvings > 0 && !image.Empty() ? Halved(image, uploadedHalvings) : Image();
  const Image& pixels = halved.Empty() ? image : halved;
  // Only a texture without pixels of its own can be kept blue first: those given are red first.
  const bool blueFirst = options.laidOutAsTheWindow && image.Empty() && !load && DeviceKeepsBlueFirst();
  const GLenum layout = blueFirst ? GL_BGRA_EXT : LayoutOf(image.format);
  glTexImage2D(GL_TEXTURE_2D, 0, blueFirst ? GL_BGRA_EXT : StorageOf(image.format), width >> uploadedHalvings,
               height >> uploadedHalvings, 0, layout, GL_UNSIGNED_BYTE,
               pixels.Empty() ? nullptr : pixels.pixels.data());
  if (image.Empty()) UploadFromSource(uploadedHalvings, layout);
  if (mipLevels > 0) GenerateMipmaps();
  firstChangedRow = endChangedRow = 0;
}

void Texture::UploadFromSource(int halvings, unsigned layout) {
  // A whole number of halvings' worth of rows at a time.
  const int stripHeight = std::max(32, 1 << halvings);
  for (int row = 0; row < height; row += stripHeight) {
    Image strip(width, std::min(stripHeight, height - row));
    if (load) load(row, strip);
    if (halvings > 0) strip = Halved(std::move(strip), halvings);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row >> halvings, strip.width, strip.height, layout, GL_UNSIGNED_BYTE,
                    strip.pixels.data());
  }
}

void Texture::UploadChangedRows() {
  if (uploadedHalvings > 0) return Upload();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow, width, endChangedRow - firstChangedRow, LayoutOf(image.format),
                  GL_UNSIGNED_BYTE, image.At(0, firstChangedRow));
  if (options.mipLevels > 0) GenerateMipmaps();
  firstChangedRow = endChangedRow = 0;
}

}  // namespace engine
