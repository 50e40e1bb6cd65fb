#pragma once

#include <functional>
#include <span>

#include "engine/math/rect.h"

#include "engine/render/image.h"

namespace engine {

class Camera;
class DrawList;
class Material;
class RenderTexture;
class Texture;

/// Draws frames into the current OpenGL ES 3.0 context: the cameras, then the interface.
class Renderer {
 public:
  struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
    int passes = 0;  ///< Camera views and blits.
    /// Tiles of the window that the interface hides, which the camera painted over before its picture was filled.
    int hiddenTiles = 0;
  };

  /// The window is made without a depth buffer. The software driver then drops the work in a tile of the screen that
  /// a later opaque draw covers whole, and the buffer's memory is saved. A frame in which a camera needs depth is drawn
  /// into a picture of its own and copied onto the window.
  static constexpr int WindowDepthBits = 0;

  static constexpr int NormalQuality = 0;
  static constexpr int HighQuality = 1;  ///< Adds anti-aliasing.

  /// Starts on the context that is current, or on an offscreen one of the window's size if none is.
  /// Drawing a frame or a screenshot calls it.
  static void EnsureContext();
  static bool HasContext();
  /// Lets go of the context; the host calls it before destroying its own.
  static void Shutdown();

  /// Draws into the window's viewport and blacks out the side bars. The host then swaps buffers.
  static void DrawFrame(const DrawList& overlay);
  /// The same, with the interface collected only once the cameras' pictures are on their way, which it overlaps.
  /// `opaqueAreas` are those that the interface will note (`DrawList::OpaqueAreas`), which need not be drawn under.
  static void DrawFrame(const std::function<const DrawList&()>& collectOverlay, std::span<const Rect> opaqueAreas = {});
  /// Draws the frame into an Rgb8 picture of the screen's size instead.
  static Image Screenshot(const DrawList& overlay);

  /// Stretches `source` over `target` (null for the screen), through `material` if given, as its "_MainTex".
  static void Blit(Texture& source, RenderTexture* target, const Material* material = nullptr);
  /// What `Camera::Render` does.
  static void DrawCamera(Camera& camera);
  /// Draws the list over what is on the screen.
  static void DrawOverlay(const DrawList& overlay);

  /// Frees the textures that no frame has used since the last time. It also happens by itself now and then.
  static void UnloadUnusedResources();

  static int QualityLevel();
  static void SetQualityLevel(int level);

  /// Counted since the last frame or screenshot began.
  static const Statistics& LastFrame();
};

}  // namespace engine
