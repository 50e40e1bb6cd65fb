#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine::ui {

/// Where a rectangle sits in its parent's. Anchors and pivot are fractions from the lower left, the rest canvas units.
struct Placement {
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position{0};  ///< Of the pivot, from the anchors.
  Vec2 size{0};      ///< Added to the space between the anchors.

  /// A rectangle whose centre is that far from one point of its parent.
  static Placement At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, Vec2(0.5f), position, size}; }
  /// The parent's rectangle, less a margin on each side.
  static Placement Fill(float left, float bottom, float right, float top) {
    return {Vec2(0), Vec2(1), Vec2(0.5f), Vec2(left - right, bottom - top) / 2.f, -Vec2(left + right, bottom + top)};
  }
  static Placement Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

  Placement WithPivot(Vec2 newPivot) const { return {anchorMin, anchorMax, newPivot, position, size}; }
};

/// The rectangle of an interface object. The object's Transform stands at the pivot and may be moved, turned and scaled
/// freely; the interface's world is the screen, in pixels from its lower left. Every change takes effect at once.
/// An object without one hands its parent's rectangle on to its children.
class AnchoredRect final : public Component {
 public:
  /// A new object with a rectangle.
  static AnchoredRect& Create(std::string name, SceneObject& parent, const Placement& placement = Placement::Fill());
  /// The object's rectangle. One that has none gets one that fills its parent's.
  static AnchoredRect& Of(SceneObject& object);

  void Place(const Placement& placement);

  /// The pivot's distance from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec2 Pivot() const { return pivot; }

  Vec2 Size() const { return size; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  void SetSize(Vec2 newSize);

  /// In the object's own space, whose origin is the pivot.
  Rect LocalRect() const { return Rect::FromSize(-pivot * size, size); }
  /// The upright box around it, in pixels.
  Rect ScreenBounds() const;
  bool ContainsScreenPoint(Vec2 pixel) const;

  /// Raised after the size changed.
  Event<> Resized;

 private:
  void OnParentChanged() override { FollowParent(); }

  Rect ParentRect() const;
  void FollowParent();
  void Resize(Vec2 newSize);
  static void UpdateChildren(const SceneObject& object);

  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  Vec2 extraSize{0};
  Vec2 size{0};
  Vec2 anchorPoint{0};  ///< In the parent's space.
};

}  // namespace engine::ui
