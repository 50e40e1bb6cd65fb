/*
 * Drawing, hit testing and listing what is visible share one walk over the enabled canvases, from
 * back to front, parents before children. On the way down each object passes on a clip rectangle,
 * an alpha and whether it takes the pointer. Drawing also remembers which graphics covered an area
 * opaquely, so that their present areas can be worked out later by climbing from each one to its
 * canvas, without another full walk.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/support/guard.h"
#include "engine/ui/clip_area.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/transparency_group.h"

namespace engine::ui {
namespace {

/// How far a graphic may draw beyond its rectangle, in canvas units, before it is taken to be out of sight.
constexpr float Overhang = 60;
// Anything fainter is skipped: two nested groups of alpha 0.04 give 0.0016, which is below this
// 0.00195.
constexpr float FaintestAlpha = 1.f / 512;

// Plain pointers, kept valid by `OnEnable` and `OnDisable`. The order is settled anew by each
// walk.
std::vector<Canvas*> enabledCanvases;
/// Those that noted an opaque area in the last frame drawn.
std::vector<Ref<Graphic>> opaqueGraphics;

/// What an object hands down to its children.
struct Inherited {
  // Read whenever a value is made, so each walk starts from the current screen.
  Rect clip{{0, 0}, Screen::Size()};
  bool clipped = false;
  float alpha = 1;
  bool takesPointer = true;
};

/// Takes in what the component hands down, if it is a transparency group or a clip area.
bool HandsDown(const Component& component, Inherited& inherited) {
  // Compares exact types, so a class derived from either one hands nothing down.
  const std::type_info& type = typeid(component);
  if (&type == &typeid(TransparencyGroup)) {
    const auto& group = static_cast<const TransparencyGroup&>(component);
    inherited.alpha *= group.alpha;
    inherited.takesPointer &= group.takesPointer;
  } else if (&type == &typeid(ClipArea)) {
    inherited.clip = inherited.clip.Intersection(static_cast<const ClipArea&>(component).ScreenBounds());
    // Tells drawing that a clip must be pushed; without a clip area the screen itself is the
    // limit.
    inherited.clipped = true;
  } else {
    return false;
  }
  return true;
}

/// The graphic that the interface draws of the object: its first one.
Graphic* FirstGraphicOf(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) return graphic;
  }
  return nullptr;
}

// `inherited` is a copy, so what one child takes in never reaches its siblings.
void Walk(const SceneObject& object, Inherited inherited, const auto& visit) {
  // All components are taken in before the graphic is visited, so a group or clip area also
  // affects the graphic of its own object, whatever their order.
  for (const auto& component : object.Components()) {
    if (component->IsActiveAndEnabled()) HandsDown(*component, inherited);
  }
  // Alpha is passed down, so the whole branch is left out.
  if (inherited.alpha < FaintestAlpha) return;
  if (Graphic* graphic = FirstGraphicOf(object)) visit(*graphic, inherited);
  for (const SceneObject* child : object.Children()) {
    if (child->ActiveSelf()) Walk(*child, inherited, visit);
  }
}

void WalkCanvases(bool systemOverlaysOnly, const auto& visit) {
  // False sorts before true, so system overlays come last and lie on top. Equal sorting orders
  // fall back on the order of creation, which keeps the result definite.
  std::ranges::sort(enabledCanvases, {}, [](const Canvas* canvas) {
    return std::tuple(canvas->systemOverlay, canvas->sortingOrder, canvas->CreationOrder());
  });
  // A visit must not enable or disable a canvas, since that changes the vector this loop runs
  // over.
  for (const Canvas* canvas : enabledCanvases) {
    if (canvas->systemOverlay || !systemOverlaysOnly) Walk(canvas->Object(), {}, visit);
  }
}

/// What `Walk` would hand down to the graphic, worked out from it upwards; none if the walk would not reach it.
std::optional<Inherited> InheritedBy(const Graphic& graphic) {
  if (!graphic.Object().ActiveInHierarchy() || FirstGraphicOf(graphic.Object()) != &graphic) return std::nullopt;
  Inherited inherited;
  // Products and intersections come out the same in either direction, so climbing gives what the
  // walk down would.
  for (const SceneObject* object = &graphic.Object(); object; object = object->Parent()) {
    bool root = false;
    for (const auto& component : object->Components()) {
      if (!component->IsActiveAndEnabled() || HandsDown(*component, inherited)) continue;
      root = root || &typeid(*component) == &typeid(Canvas);
    }
    // Checked only after all components of the object, since a group or clip area beside the
    // canvas counts as well.
    if (root) return inherited.alpha < FaintestAlpha ? std::nullopt : std::optional(inherited);
  }
  return std::nullopt;
}

bool CanBeSeen(const Graphic& graphic, const Inherited& inherited, float margin) {
  // The graphic's own colour matters here but is not inherited, so its children may still be seen.
  if (graphic.color.a * inherited.alpha < FaintestAlpha) return false;
  const Vec3 scale = graphic.Trans().WorldScale();
  const Rect bounds = graphic.Area().ScreenBounds();
  return scale.x * scale.y != 0 && inherited.clip.Overlaps({bounds.min - margin, bounds.max + margin});
}

/// Graphics as near the edge as this are drawn in case they overhang; of what they draw, what lies beyond is dropped.
float Margin() { return Overhang * Canvas::Scale(); }

std::optional<Rect> OpaqueAreaOf(const Graphic& graphic, const Inherited& inherited) {
  const auto area = graphic.OpaqueArea(graphic.Trans().Matrix(), inherited.alpha);
  if (!area) return std::nullopt;
  // An area that is clipped away entirely covers nothing and is not reported.
  const Rect seen = area->Intersection(inherited.clip);
  return seen.IsEmpty() ? std::nullopt : std::optional(seen);
}

}  // namespace

Canvas& Canvas::Create(std::string name, int sortingOrder) {
  SceneObject& root = SceneObject::Create(std::move(name));
  // Added before the canvas, whose fitting to the screen sets the size of a rectangle.
  root.Add<AnchoredRect>();
  auto& canvas = root.Add<Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.FitScreen();
  return canvas;
}

float Canvas::Scale() {
  const Vec2 ratio = Screen::Size() / ReferenceSize;
  // The smaller ratio lets the whole reference area fit. With ratios of 2 and 1.5 the scale is
  // 1.5: the height matches the reference, and the width has a third to spare.
  return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() {
  enabledCanvases.push_back(this);
  FitScreen();
}

void Canvas::OnDisable() { std::erase(enabledCanvases, this); }

void Canvas::FitScreen() {
  // Size times scale gives the screen's size again, so the canvas covers it exactly when its pivot
  // is in the middle.
  Area().SetSize(Screen::Size() / Scale());
  Trans().SetLocalPosition({Screen::Size() / 2.f, 0});
  Trans().SetLocalScale(Vec3(Scale()));
}

void Canvas::UpdateLayouts() {
  // Comes first, so that layouts work with the current screen size.
  for (Canvas* canvas : enabledCanvases) canvas->FitScreen();
  Layout::RunAll();
}

std::vector<Graphic*> Canvas::VisibleGraphics() {
  std::vector<Graphic*> visible;
  WalkCanvases(false, [&](Graphic& graphic, const Inherited& inherited) {
    // No margin here: a graphic counts only if its own bounds overlap the clip rectangle, not
    // because it might overhang.
    if (CanBeSeen(graphic, inherited, 0)) visible.push_back(&graphic);
  });
  return visible;
}

Graphic* Canvas::HitTest(Vec2 pixel, bool systemOverlaysOnly) {
  Graphic* topmost = nullptr;
  WalkCanvases(systemOverlaysOnly, [&](Graphic& graphic, const Inherited& inherited) {
    if (graphic.hitTarget && inherited.takesPointer && inherited.clip.Contains(pixel) &&
        graphic.Area().ContainsScreenPoint(pixel)) {
      // The walk runs from back to front, so the last hit is the topmost. The graphic's own colour
      // is not looked at: one with an alpha of 0 can still be hit, unless the alpha handed down to
      // it is too faint.
      topmost = &graphic;
    }
  });
  return topmost;
}

void Canvas::DrawAll(DrawList& list) {
  list.SetVisibleArea(Inherited{}.clip);
  opaqueGraphics.clear();
  const float margin = Margin();
  WalkCanvases(false, [&](Graphic& graphic, const Inherited& inherited) {
    if (!CanBeSeen(graphic, inherited, margin)) return;
    if (inherited.clipped) list.PushClip(inherited.clip);
    // Pushing and popping the clip stay outside the guarded call, so they remain paired however
    // far it gets. The opaque area is noted only after `Draw` has returned.
    Guard(
        [&] {
          graphic.Draw({list, graphic.Trans().Matrix(), inherited.alpha});
          if (const auto area = OpaqueAreaOf(graphic, inherited)) {
            list.NoteOpaqueArea(*area);
            opaqueGraphics.emplace_back(graphic);
          }
        },
        &graphic);
    if (inherited.clipped) list.PopClip();
  });
}

std::vector<Rect> Canvas::OpaqueAreas() {
  std::vector<Rect> areas;
  const float margin = Margin();
  // The list dates from the last `DrawAll`, but clip, alpha and position are worked out anew, so a
  // graphic that has since moved reports its new area, and one that was hidden or is gone reports
  // none.
  for (const Ref<Graphic>& graphic : opaqueGraphics) {
    if (!graphic) continue;
    const std::optional<Inherited> inherited = InheritedBy(*graphic);
    // The same margin as in `DrawAll`, so both judge visibility alike.
    if (!inherited || !CanBeSeen(*graphic, *inherited, margin)) continue;
    if (const auto area = OpaqueAreaOf(*graphic, *inherited)) areas.push_back(*area);
  }
  return areas;
}

}  // namespace engine::ui
