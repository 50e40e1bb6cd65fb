#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/anchored_rect.h"

namespace engine {
class DrawList;
}

namespace engine::ui {

class Graphic;

/// The root of a tree of interface objects. It covers the screen, and is scaled so that it is never smaller than the
/// reference size: a tall screen makes it taller, a wide one wider. Children are drawn in order, later ones on top.
class Canvas final : public Component {
 public:
  static constexpr Vec2 ReferenceSize{1080, 1920};

  /// A new root object whose canvas has its size at once.
  static Canvas& Create(std::string name, int sortingOrder = 0);

  /// Higher ones lie on top.
  int sortingOrder = 0;
  /// Belongs to the host: it lies over all of the game's canvases, and takes input while the game gets none.
  bool systemOverlay = false;

  AnchoredRect& Area() const { return AnchoredRect::Of(Object()); }
  /// Pixels per canvas unit.
  static float Scale();

  /// Fits the canvases to the screen and runs every layout now; each frame does so before it is drawn.
  static void UpdateLayouts();
  /// Every graphic that can be seen, bottom first.
  static std::vector<Graphic*> VisibleGraphics();
  /// The topmost hit target at that pixel, or none.
  static Graphic* HitTest(Vec2 pixel, bool systemOverlaysOnly = false);
  /// Adds every graphic that can be seen to the list, with the opaque areas that they note (see `OpaqueAreas`).
  static void DrawAll(DrawList& list);
  /// Areas on screen that `DrawAll` would now note as painted over opaque, so that what lies under them need not be
  /// drawn: those of the graphics that noted one in the last frame drawn, where they are now. Boards seldom change, and
  /// looking only at those costs next to nothing.
  static std::vector<Rect> OpaqueAreas();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FitScreen();
};

}  // namespace engine::ui
