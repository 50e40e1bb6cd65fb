/*
 * Rectangles are derived from their parent's: the anchors give a point and a span in it, to which
 * an offset and an extra size are added. A change of size runs down the tree, each child working
 * out its own rectangle anew, and stops where a size stays the same.
 */
#include "engine/ui/anchored_rect.h"

namespace engine::ui {

AnchoredRect& AnchoredRect::Create(std::string name, SceneObject& parent, const Placement& placement) {
  auto& rect = parent.AddChild(std::move(name)).Add<AnchoredRect>();
  rect.Place(placement);
  return rect;
}

AnchoredRect& AnchoredRect::Of(SceneObject& object) {
  if (auto* present = object.Get<AnchoredRect>()) return *present;
  // Saved first because placing moves the Transform; it then becomes the offset from the parent's
  // centre.
  const Vec2 position = object.Trans().LocalPosition();
  auto& rect = object.Add<AnchoredRect>();
  rect.Place(Placement::Fill());
  rect.SetAnchoredPosition(position);
  return rect;
}

void AnchoredRect::Place(const Placement& placement) {
  anchorMin = placement.anchorMin;
  anchorMax = placement.anchorMax;
  pivot = placement.pivot;
  extraSize = placement.size;
  FollowParent();
  SetAnchoredPosition(placement.position);
  // A new pivot shifts the local rectangle even if the size is unchanged, in which case `Resize`
  // would not have told the children.
  UpdateChildren(Object());
}

Vec2 AnchoredRect::AnchoredPosition() const { return Vec2(Trans().LocalPosition()) - anchorPoint; }

void AnchoredRect::SetAnchoredPosition(Vec2 position) { Trans().SetLocalPosition({anchorPoint + position, 0}); }

void AnchoredRect::SetSize(Vec2 newSize) {
  if (!IsFinite(newSize)) return;
  // Keeps the stretch: at a width of 80 in a parent of 100, setting 90 turns an extra of -20 into
  // -10, and a parent of 200 then gives 190.
  extraSize += newSize - size;
  Resize(newSize);
}

Rect AnchoredRect::ScreenBounds() const {
  const Mat4& toScreen = Trans().Matrix();
  const Vec2 centre = toScreen * Vec4(LocalRect().Center(), 0, 1);
  return Rect::Around(centre, glm::abs(Vec2(toScreen[0]) * size.x) + glm::abs(Vec2(toScreen[1]) * size.y));
}

bool AnchoredRect::ContainsScreenPoint(Vec2 pixel) const {
  return ScreenBounds().Contains(pixel) && LocalRect().Contains(Trans().InverseTransformPoint({pixel, 0}));
}

Rect AnchoredRect::ParentRect() const {
  const AnchoredRect* parent = Object().Parent() ? Object().Parent()->GetInParents<AnchoredRect>() : nullptr;
  return parent ? parent->LocalRect() : Rect{};
}

void AnchoredRect::FollowParent() {
  const Rect parent = ParentRect();
  // Must be read before `anchorPoint` changes, as it is measured from it. If the anchor point
  // moves from 50 to 100, an offset of -10 takes the pivot from 40 to 90.
  const Vec2 position = AnchoredPosition();
  anchorPoint = parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
  SetAnchoredPosition(position);
  Resize(parent.Size() * (anchorMax - anchorMin) + extraSize);
}

void AnchoredRect::Resize(Vec2 newSize) {
  if (std::exchange(size, newSize) == newSize) return;
  // Children first, so listeners find the tree below already up to date.
  UpdateChildren(Object());
  Resized.Raise();
}

void AnchoredRect::UpdateChildren(const SceneObject& object) {
  for (const SceneObject* child : object.Children()) {
    auto* rect = child->Get<AnchoredRect>();
    rect ? rect->FollowParent() : UpdateChildren(*child);
  }
}

}  // namespace engine::ui
