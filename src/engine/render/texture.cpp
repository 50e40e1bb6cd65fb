#include "engine/render/texture.h"

#include <GLES3/gl3.h>
// After the above, which it needs.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cmath>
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

/// A picture of half the size, each pixel the mean of four. The colours are premultiplied, so the mean is right.
Image Halved(const Image& source) {
  Image half(source.width / 2, source.height / 2, source.format);
  const int channels = source.Channels();
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t *upper = source.At(0, 2 * y), *lower = source.At(0, 2 * y + 1);
    std::uint8_t* out = half.At(0, y);
    for (int x = 0; x < half.width; ++x, upper += 2 * channels, lower += 2 * channels) {
      for (int c = 0; c < channels; ++c) {
        *out++ = static_cast<std::uint8_t>((upper[c] + upper[c + channels] + lower[c] + lower[c + channels] + 2) / 4);
      }
    }
  }
  return half;
}

/// Sends the halved copies of `rows`, which lie from `firstRow` down in the bound texture's largest copy, to the
/// copies below it. They are made here rather than by the device: the software driver draws its own with a shader
/// program of its own, which stays compiled and costs more memory than all the copies together.
void UploadHalvedCopies(const Image& rows, int firstRow, int levels, GLenum layout) {
  Image copy;
  for (int level = 1; level <= levels; ++level) {
    copy = Halved(level == 1 ? rows : copy);
    firstRow /= 2;
    // The last strip of rows may have nothing left for the smallest copies.
    if (copy.height == 0) return;
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, copy.width, copy.height, layout, GL_UNSIGNED_BYTE,
                    copy.pixels.data());
  }
}

Image Halved(Image image, int times) {
  for (int i = 0; i < times; ++i) image = Halved(image);
  return image;
}

float interfaceScale = 1;

}  // namespace

void Texture::SetInterfaceScale(float scale) { interfaceScale = scale; }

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
  if (!options.bakedForTheInterface || drawnInTheWorld || interfaceScale <= 0) return 0;
  // The device draws from the copy nearest in size, the larger one from halfway on.
  const float halvingsSeen = std::log2(options.pixelsPerUnit / interfaceScale) + 0.5f + 1e-3f;
  int halvings = std::clamp(static_cast<int>(std::floor(halvingsSeen)), 0, options.mipLevels);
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
  const int largestWidth = width >> uploadedHalvings, largestHeight = height >> uploadedHalvings;
  // Every halved copy keeps at least a pixel each way.
  const auto smallerSide = static_cast<unsigned>(std::max(std::min(largestWidth, largestHeight), 1));
  uploadedMipLevels = std::min(options.mipLevels - uploadedHalvings, static_cast<int>(std::bit_width(smallerSide)) - 1);
  const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, uploadedMipLevels > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, uploadedMipLevels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const Image halved = uploadedHalvings > 0 && !image.Empty() ? Halved(image, uploadedHalvings) : Image();
  const Image& pixels = halved.Empty() ? image : halved;
  // Only a texture without pixels of its own can be kept blue first: those given are red first.
  const bool blueFirst = options.laidOutAsTheWindow && image.Empty() && !load && DeviceKeepsBlueFirst();
  const GLenum layout = blueFirst ? GL_BGRA_EXT : LayoutOf(image.format);
  const GLint storage = blueFirst ? GL_BGRA_EXT : StorageOf(image.format);
  for (int level = 0; level <= uploadedMipLevels; ++level) {
    const bool given = level == 0 && !pixels.Empty();
    glTexImage2D(GL_TEXTURE_2D, level, storage, largestWidth >> level, largestHeight >> level, 0, layout,
                 GL_UNSIGNED_BYTE, given ? pixels.pixels.data() : nullptr);
  }
  if (image.Empty()) {
    UploadFromSource(layout);
  } else if (uploadedMipLevels > 0) {
    UploadHalvedCopies(pixels, 0, uploadedMipLevels, layout);
  }
  firstChangedRow = endChangedRow = 0;
}

void Texture::UploadFromSource(unsigned layout) {
  // A whole number of rows in the smallest copy at a time.
  const int stripHeight = std::max(32, 1 << (uploadedHalvings + uploadedMipLevels));
  for (int row = 0; row < height; row += stripHeight) {
    Image strip(width, std::min(stripHeight, height - row));
    if (load) load(row, strip);
    if (uploadedHalvings > 0) strip = Halved(std::move(strip), uploadedHalvings);
    const int firstRow = row >> uploadedHalvings;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, strip.width, strip.height, layout, GL_UNSIGNED_BYTE,
                    strip.pixels.data());
    if (uploadedMipLevels > 0) UploadHalvedCopies(strip, firstRow, uploadedMipLevels, layout);
  }
}

void Texture::UploadChangedRows() {
  if (uploadedHalvings > 0) return Upload();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum layout = LayoutOf(image.format);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow, width, endChangedRow - firstChangedRow, layout,
                  GL_UNSIGNED_BYTE, image.At(0, firstChangedRow));
  if (uploadedMipLevels > 0) {
    // The changed rows, widened to whole rows of the smallest copy.
    const int group = 1 << uploadedMipLevels;
    const int first = firstChangedRow / group * group;
    const int end = std::min(height, (endChangedRow + group - 1) / group * group);
    Image rows(width, end - first, image.format);
    std::copy(image.At(0, first), image.At(0, first) + rows.pixels.size(), rows.pixels.begin());
    UploadHalvedCopies(rows, first, uploadedMipLevels, layout);
  }
  firstChangedRow = endChangedRow = 0;
}

}  // namespace engine
