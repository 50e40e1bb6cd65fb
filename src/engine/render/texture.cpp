#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

GLenum LayoutOf(PixelFormat format) {
  return format == PixelFormat::R8 ? GL_RED : format == PixelFormat::Rgb8 ? GL_RGB : GL_RGBA;
}

GLint StorageOf(PixelFormat format) {
  return format == PixelFormat::R8 ? GL_R8 : format == PixelFormat::Rgb8 ? GL_RGB8 : GL_RGBA8;
}

/// Builds the bound texture's halved copies. The software driver draws them, and if it is still filling what came
/// before, every later frame that samples the texture stops at its first draw with it until all before is filled, and
/// is filled in two passes. Waiting for the driver here costs once, at upload.
void GenerateMipmaps() {
  glFinish();
  glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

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

void Texture::Bind() {
  wasDrawn = true;
  if (!handle) return Upload();
  glBindTexture(GL_TEXTURE_2D, handle.Id());
  if (firstChangedRow < endChangedRow) UploadChangedRows();
}

void Texture::Upload() {
  handle = GpuHandle(GpuHandle::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, handle.Id());
  const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipLevels > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, options.mipLevels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, StorageOf(image.format), width, height, 0, LayoutOf(image.format), GL_UNSIGNED_BYTE,
               image.Empty() ? nullptr : image.pixels.data());
  if (image.Empty()) UploadFromSource();
  if (options.mipLevels > 0) GenerateMipmaps();
  firstChangedRow = endChangedRow = 0;
}

void Texture::UploadFromSource() {
  constexpr int StripHeight = 32;
  for (int row = 0; row < height; row += StripHeight) {
    Image strip(width, std::min(StripHeight, height - row));
    if (load) load(row, strip);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, strip.height, GL_RGBA, GL_UNSIGNED_BYTE, strip.pixels.data());
  }
}

void Texture::UploadChangedRows() {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow, width, endChangedRow - firstChangedRow, LayoutOf(image.format),
                  GL_UNSIGNED_BYTE, image.At(0, firstChangedRow));
  if (options.mipLevels > 0) GenerateMipmaps();
  firstChangedRow = endChangedRow = 0;
}

}  // namespace engine
