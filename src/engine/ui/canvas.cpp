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
constexpr float FaintestAlpha = 1.f / 512;

std::vector<Canvas*> enabledCanvases;

/// What an object hands down to its children.
struct Inherited {
  Rect clip{{0, 0}, Screen::Size()};
  bool clipped = false;
  float alpha = 1;
  bool takesPointer = true;
};

void Walk(const SceneObject& object, Inherited inherited, const auto& visit) {
  Graphic* graphic = nullptr;
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    const std::type_info& type = typeid(*component);
    if (&type == &typeid(AnchoredRect)) continue;
    if (&type == &typeid(TransparencyGroup)) {
      const auto& group = static_cast<const TransparencyGroup&>(*component);
      inherited.alpha *= group.alpha;
      inherited.takesPointer &= group.takesPointer;
    } else if (&type == &typeid(ClipArea)) {
      inherited.clip = inherited.clip.Intersection(static_cast<const ClipArea&>(*component).ScreenBounds());
      inherited.clipped = true;
    } else if (!graphic) {
      graphic = dynamic_cast<Graphic*>(component.get());
    }
  }
  if (inherited.alpha < FaintestAlpha) return;
  if (graphic) visit(*graphic, inherited);
  for (const SceneObject* child : object.Children()) {
    if (child->ActiveSelf()) Walk(*child, inherited, visit);
  }
}

void WalkCanvases(bool systemOverlaysOnly, const auto& visit) {
  std::ranges::sort(enabledCanvases, {}, [](const Canvas* canvas) {
    return std::tuple(canvas->systemOverlay, canvas->sortingOrder, canvas->CreationOrder());
  });
  for (const Canvas* canvas : enabledCanvases) {
    if (canvas->systemOverlay || !systemOverlaysOnly) Walk(canvas->Object(), {}, visit);
  }
}

bool CanBeSeen(const Graphic& graphic, const Inherited& inherited, float margin) {
  if (graphic.color.a * inherited.alpha < FaintestAlpha) return false;
  const Vec3 scale = graphic.Trans().WorldScale();
  const Rect bounds = graphic.Area().ScreenBounds();
  return scale.x * scale.y != 0 && inherited.clip.Overlaps({bounds.min - margin, bounds.max + margin});
}

}  // namespace

Canvas& Canvas::Create(std::string name, int sortingOrder) {
  SceneObject& root = SceneObject::Create(std::move(name));
  root.Add<AnchoredRect>();
  auto& canvas = root.Add<Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.FitScreen();
  return canvas;
}

float Canvas::Scale() {
  const Vec2 ratio = Screen::Size() / ReferenceSize;
  return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() {
  enabledCanvases.push_back(this);
  FitScreen();
}

void Canvas::OnDisable() { std::erase(enabledCanvases, this); }

void Canvas::FitScreen() {
  Area().SetSize(Screen::Size() / Scale());
  Trans().SetLocalPosition({Screen::Size() / 2.f, 0});
  Trans().SetLocalScale(Vec3(Scale()));
}

void Canvas::UpdateLayouts() {
  for (Canvas* canvas : enabledCanvases) canvas->FitScreen();
  Layout::RunAll();
}

std::vector<Graphic*> Canvas::VisibleGraphics() {
  std::vector<Graphic*> visible;
  WalkCanvases(false, [&](Graphic& graphic, const Inherited& inherited) {
    if (CanBeSeen(graphic, inherited, 0)) visible.push_back(&graphic);
  });
  return visible;
}

Graphic* Canvas::HitTest(Vec2 pixel, bool systemOverlaysOnly) {
  Graphic* topmost = nullptr;
  WalkCanvases(systemOverlaysOnly, [&](Graphic& graphic, const Inherited& inherited) {
    if (graphic.hitTarget && inherited.takesPointer && inherited.clip.Contains(pixel) &&
        graphic.Area().ContainsScreenPoint(pixel)) {
      topmost = &graphic;
    }
  });
  return topmost;
}

void Canvas::DrawAll(DrawList& list) {
  // A graphic near the edge is drawn in case it overhangs; of what it draws, what lies beyond the edge is dropped.
  list.SetVisibleArea(Inherited{}.clip);
  const float margin = Overhang * Scale();
  WalkCanvases(false, [&](Graphic& graphic, const Inherited& inherited) {
    if (!CanBeSeen(graphic, inherited, margin)) return;
    if (inherited.clipped) list.PushClip(inherited.clip);
    Guard([&] { graphic.Draw({list, graphic.Trans().Matrix(), inherited.alpha}); }, &graphic);
    if (inherited.clipped) list.PopClip();
  });
}

}  // namespace engine::ui
