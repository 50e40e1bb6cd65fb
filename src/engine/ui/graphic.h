#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/anchored_rect.h"

namespace engine {
class DrawList;
}

namespace engine::ui {

/// What a graphic draws with.
struct DrawContext {
  DrawList& list;
  const Mat4& toScreen;  ///< From the graphic's own space to pixels.
  float alpha;           ///< Of the transparency groups that it is in.

  Vec2 ToScreen(Vec2 local) const {
    return Vec2(toScreen[0]) * local.x + Vec2(toScreen[1]) * local.y + Vec2(toScreen[3]);
  }
  float PixelsPerUnit() const { return Length(Vec2(toScreen[1])); }
  Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
};

/// Something drawn in an object's rectangle; one to an object. It is drawn afresh each frame, so its fields may be
/// written at any time. Disabling it hides it and lets the pointer through.
class Graphic : public Component {
 public:
  Color color;
  /// Stops the pointer, which then goes to the nearest handler on this object or above it.
  bool hitTarget = true;

  AnchoredRect& Area() const;

  /// The size that its content asks of a SizeFitter. Asked every frame.
  virtual Vec2 PreferredSize() { return Area().Size(); }
  /// Called only for frames that are drawn, and only while it can be seen. It must not change the scene.
  virtual void Draw(const DrawContext& context) = 0;
  /// A rectangle on screen, in pixels, that `Draw` surely paints over with an opaque colour, hiding all beneath it.
  virtual std::optional<Rect> OpaqueArea(const Mat4& toScreen, float alpha) const;

 private:
  mutable Ref<AnchoredRect> area;
};

/// Catches the pointer and shows nothing.
class HitArea final : public Graphic {
 public:
  void Draw(const DrawContext&) override {}
};

}  // namespace engine::ui
