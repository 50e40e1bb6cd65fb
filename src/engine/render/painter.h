#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"

namespace engine {

class GeometryBuffer;
class ShaderProgram;

/// Turns a target, a view and a material into OpenGL state and draw calls. Only the renderer's own code uses it.
class Painter {
 public:
  /// What stays the same for all the draw calls of a pass.
  struct View {
    Mat4 worldToClip{1};
    Vec3 eye{0};
    Lighting lighting{};
    bool usesDepth = false;
  };

  /// One draw call.
  struct Stroke {
    const Material* material = nullptr;
    Texture* texture = nullptr;  ///< In place of the material's main texture.
    const GeometryBuffer* geometry = nullptr;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    Mat4 objectToWorld{1};
    Color tint{1, 1, 1, 1};
  };

  /// Starts drawing into `target`, or into the game's viewport of the window if null.
  void Begin(RenderTexture* target);
  void End();

  /// Clears what is asked for, within the viewport.
  void Clear(std::optional<Color> color, bool depth);
  /// Blacks out the window on both sides of the viewport.
  void ClearSideBars();
  /// In pixels from the bottom left of the viewport.
  void SetClip(Vec2 min, Vec2 max);
  void ClearClip();

  void SetView(const View& value);
  /// Lays `color` over all that is drawn from now on, clearing too, as if drawn over the finished picture with
  /// premultiplied blending; null for none. Only strokes that `TakesVeil` may be drawn meanwhile.
  void SetVeil(std::optional<Color> color);
  /// Whether the stroke's shader lays the veil and its material blends so that the veil comes out right.
  static bool TakesVeil(const Stroke& stroke);
  /// A stroke of many thousand triangles goes to the device in parts, each flushed (see `Flush`).
  void Draw(const Stroke& stroke);
  /// Lets the device start filling what was drawn so far. A software rasterizer fills nothing before, and it sets up
  /// each triangle on this thread: flushed now and then, it fills what came before while the rest is set up.
  void Flush();

  Renderer::Statistics statistics;
  /// While set, what is drawn is the interface, drawn at the canvas's scale; otherwise a camera's view.
  bool drawingInterface = false;

 private:
  void ApplyState(const Material& material, bool mirrored) const;
  void ApplyView(const ShaderProgram& program) const;

  RenderTexture* target = nullptr;
  IVec2 origin{0};
  IVec2 size{0};
  View view;
  /// Premultiplied, and in a the share of the picture that shows through.
  Vec4 veil{0, 0, 0, 1};
};

}  // namespace engine
