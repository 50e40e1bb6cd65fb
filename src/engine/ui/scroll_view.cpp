/*
 * Turns drags, wheel notches and requested positions into the height of a content rectangle, whose
 * anchored position is the one record of the scroll offset. A drag moves the content at once and
 * leaves a velocity behind. The late-frame step then applies a requested position or, while
 * nothing is dragged, lets the content coast and spring back into range.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/clip_area.h"
#include "engine/ui/graphic.h"

namespace engine::ui {
namespace {

constexpr float WheelStep = 160;       ///< Canvas units per notch.
constexpr float LongestStretch = 320;  ///< How far it can be pulled past an end.
constexpr float RestingSpeed = 8;
// Rates per second.
constexpr float Friction = 2.5f;
constexpr float Rebound = 14;
constexpr float VelocityTracking = 25;

// The remainder shrinks by e^(-rate * seconds), so two short frames move as far as one long frame
// of the same total.
float ShareAfter(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

ScrollView& ScrollView::Create(std::string name, SceneObject& parent, const Placement& placement) {
  SceneObject& object = AnchoredRect::Create(std::move(name), parent, placement).Object();
  object.Add<HitArea>();
  object.Add<ClipArea>();
  auto& view = object.Add<ScrollView>();
  view.content = AnchoredRect::Create("Content", object, {.anchorMin{0, 1}, .anchorMax{1, 1}, .pivot{0.5f, 1}});
  return view;
}

float ScrollView::Range() const { return std::max(content->Height() - AnchoredRect::Of(Object()).Height(), 0.f); }

float ScrollView::LocalHeightOf(Vec2 pixel) const { return Trans().InverseTransformPoint({pixel, 0}).y; }

float ScrollView::VerticalPosition() const { return requestedPosition.value_or(1 - InverseLerp(0, Range(), Offset())); }

// A position that is not finite falls back to the top.
void ScrollView::SetVerticalPosition(float position) { requestedPosition = IsFinite(position) ? Clamp01(position) : 1; }

void ScrollView::OnDragBegin(Vec2 position) {
  isDragging = true;
  // With this kept, grip plus the pointer's height moves the content exactly as far as the
  // pointer.
  grip = Offset() - LocalHeightOf(position);
}

void ScrollView::OnDrag(Vec2 position) {
  const float wanted = grip + LocalHeightOf(position);
  const float inside = Clamp(wanted, 0.f, Range());
  const float excess = wanted - inside;
  // Past an end the pull gives way: an excess of 640 moves the content 640 * 320 / (640 + 640) =
  // 160 units, and none reaches 320.
  const float offset = inside + excess * LongestStretch / (std::abs(excess) + 2 * LongestStretch);
  if (const float seconds = Time::RealDeltaTime(); seconds > 0) {
    velocity = Lerp(velocity, (offset - Offset()) / seconds, ShareAfter(VelocityTracking, seconds));
  }
  SetOffset(offset);
}

void ScrollView::OnWheel(float notches) {
  velocity = 0;
  SetOffset(Clamp(Offset() - notches * WheelStep, 0.f, Range()));
}

void ScrollView::OnDisable() {
  isDragging = false;
  velocity = 0;
}

void ScrollView::OnLateFrame() {
  if (requestedPosition) {
    // Range() depends on the content's height, so layouts must be current first.
    Canvas::UpdateLayouts();
    SetOffset((1 - *std::exchange(requestedPosition, {})) * Range());
    velocity = 0;
  } else if (!isDragging) {
    Coast(std::min(Time::RealDeltaTime(), Time::LongestFrame));
  }
}

void ScrollView::Coast(float seconds) {
  float offset = Offset() + velocity * seconds;
  const float inside = Clamp(offset, 0.f, Range());
  // Out of range the speed dies at 28 per second instead of 2.5, so that the rebound wins.
  velocity *= 1 - ShareAfter(offset == inside ? Friction : 2 * Rebound, seconds);
  if (std::abs(velocity) < RestingSpeed) velocity = 0;
  // The last half unit is snapped, since the easing alone would only ever come closer.
  offset = std::abs(offset - inside) < 0.5f ? inside : Lerp(offset, inside, ShareAfter(Rebound, seconds));
  SetOffset(offset);
}

}  // namespace engine::ui
