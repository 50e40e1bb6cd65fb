/*
 * Gives a texture framebuffers to draw into, and lends such textures from a shared pool. The
 * framebuffers are built by the first `BeginDrawing`, so a texture that is only filled by
 * `SetImage` has none. With antialiasing, drawing goes to multisampled renderbuffers, and
 * `EndDrawing` must resolve them before the texture, `CopyToWindow` or `ReadPixels` shows the
 * result. `framebuffer` doubles as the sign that the GPU copy has been drawn to.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

struct PooledTexture {
  std::shared_ptr<RenderTexture> texture;
  // Set by `Temporary` and cleared by `TrimPool`, so an entry goes at the second trim after its
  // last loan.
  bool wasBorrowed = true;
};
std::vector<PooledTexture> pool;

/// Attaches a new renderbuffer to the bound framebuffer.
GpuHandle Attach(GLenum attachment, GLenum format, int samples, int width, int height) {
  GpuHandle buffer(GpuHandle::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  return buffer;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, int antiAliasing, bool forTheWindow)
    : Texture(std::max(width, 1), std::max(height, 1), nullptr,
              {.premultiplied = true, .laidOutAsTheWindow = forTheWindow}),
      depthBits(depthBits),
      antiAliasing(antiAliasing) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits, int antiAliasing) {
  return std::make_shared<RenderTexture>(width, height, depthBits, antiAliasing);
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(int width, int height, int depthBits, int antiAliasing,
                                                        bool forTheWindow) {
  for (auto& [texture, wasBorrowed] : pool) {
    // A count of 1 means that only the pool holds it, so nobody else is using it.
    if (texture.use_count() == 1 && texture->Width() == width && texture->Height() == height &&
        texture->depthBits == depthBits && texture->antiAliasing == antiAliasing &&
        texture->Options().laidOutAsTheWindow == forTheWindow) {
      wasBorrowed = true;
      return texture;
    }
  }
  return pool.emplace_back(std::make_shared<RenderTexture>(width, height, depthBits, antiAliasing, forTheWindow))
      .texture;
}

void RenderTexture::TrimPool() {
  // Drops only the pool's pointer: a texture that someone still holds lives on until they let go.
  std::erase_if(pool, [](const PooledTexture& entry) { return !entry.wasBorrowed; });
  for (PooledTexture& entry : pool) entry.wasBorrowed = false;
}

void RenderTexture::SetImage(Image image) {
  // Makes `ReadPixels` answer from the new image, and the next `BeginDrawing` attach the texture
  // afresh.
  framebuffer = {};
  Texture::SetImage(std::move(image));
}

void RenderTexture::CreateFramebuffers() {
  framebuffer = GpuHandle(GpuHandle::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Id(), 0);

  // Stays 0, which is plain storage, without antialiasing. Otherwise it is capped at what the
  // device can do: 8 asked for where 4 is the most gives 4. Colour and depth must share it, or the
  // framebuffer is incomplete.
  GLint samples = 0;
  if (antiAliasing > 1) {
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    samples = std::min(samples, antiAliasing);
    multisampledFramebuffer = GpuHandle(GpuHandle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampledFramebuffer.Id());
    multisampledColor = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, Width(), Height());
  }
  // Goes to whichever framebuffer was bound last: the multisampled one if there is one, since that
  // is what gets drawn to.
  if (depthBits > 0) {
    depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, Width(), Height());
  }
}

void RenderTexture::BeginDrawing() {
  if (!framebuffer) CreateFramebuffers();
  glBindFramebuffer(GL_FRAMEBUFFER, (multisampledFramebuffer ? multisampledFramebuffer : framebuffer).Id());
}

void RenderTexture::EndDrawing() {
  if (!multisampledFramebuffer) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampledFramebuffer.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Id());
  glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTexture::CopyToWindow(IVec2 origin) {
  if (!framebuffer) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The swapped y coordinates turn the picture over: with origin.y 10 and height 100, row 0 lands
  // at the window's 110 and the top at 10.
  glBlitFramebuffer(0, 0, Width(), Height(), origin.x, origin.y + Height(), origin.x + Width(), origin.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTexture::CopyFromWindow(IVec2 origin) {
  BeginDrawing();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBlitFramebuffer(origin.x, origin.y + Height(), origin.x + Width(), origin.y, 0, 0, Width(), Height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image RenderTexture::ReadPixels() {
  // Never drawn to, so the pixels kept on the CPU are the contents, or a blank image if there are
  // none.
  if (!framebuffer) return Pixels().Empty() ? Image(Width(), Height()) : Pixels().Converted(PixelFormat::Rgba8);
  Image result(Width(), Height());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, result.pixels.data());
  return result;
}

void RenderTexture::DiscardContents() {
  if (!framebuffer) return;
  constexpr GLenum Color = GL_COLOR_ATTACHMENT0;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 1, &Color);
}

}  // namespace engine
