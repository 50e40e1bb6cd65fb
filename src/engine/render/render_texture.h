#pragma once

#include "engine/math/vectors.h"

#include "engine/render/texture.h"

namespace engine {

/// A texture that cameras and `Renderer::Blit` draw into. It starts transparent; a video fills it with `SetImage`.
class RenderTexture : public Texture {
 public:
  /// `depthBits` is 0 for no depth buffer, and any more gets 24; `antiAliasing` is the number of samples per pixel.
  /// One `forTheWindow` holds what goes onto the window in the window's order of colours, which makes
  /// `CopyToWindow` a plain copy.
  RenderTexture(int width, int height, int depthBits = 0, int antiAliasing = 1, bool forTheWindow = false);

  static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 0, int antiAliasing = 1);
  /// Borrows one from a pool, with whatever it last held; it goes back when the last pointer to it is dropped.
  static std::shared_ptr<RenderTexture> Temporary(int width, int height, int depthBits = 0, int antiAliasing = 1,
                                                  bool forTheWindow = false);
  /// For the renderer: frees the pooled textures that nobody has borrowed since the previous call.
  static void TrimPool();

  int DepthBits() const { return depthBits; }
  int AntiAliasing() const { return antiAliasing; }

  void SetImage(Image image) override;
  /// What it holds now, in Rgba8.
  Image ReadPixels();
  /// Tells the device that the contents are no longer needed.
  void DiscardContents();

  /// For the renderer: makes it the target of drawing.
  void BeginDrawing();
  /// For the renderer: makes what was drawn readable as a texture.
  void EndDrawing();
  /// For the renderer: replaces the window's pixels from `origin` on with what it holds, turned the window's way up.
  void CopyToWindow(IVec2 origin);
  /// For the renderer: the other way round, what the window shows from `origin` on.
  void CopyFromWindow(IVec2 origin);

 private:
  void CreateFramebuffers();

  int depthBits;
  int antiAliasing;
  GpuHandle framebuffer;
  GpuHandle depth;
  GpuHandle multisampledFramebuffer;
  GpuHandle multisampledColor;
};

}  // namespace engine
