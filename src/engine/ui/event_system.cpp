/*
 * Follows one touch at a time from press to release. Dispatch reads the raw input and begins,
 * moves or ends the touch, whose record all three steps share. The press and drag targets are
 * looked up once, at the start, so later events reach the same objects wherever the pointer has
 * gone. Hit tests are limited to system overlays while the game gets no input.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {
namespace {

/// The touch that is under way.
struct Touch {
  Ref<SceneObject> pressed, dragged;
  Vec2 start;
  bool isDragging = false;
  bool belongsToGame = false;
};

std::vector<EventSystem*> eventSystems;
Touch touch;

bool GameGetsInput() {
  return !Input::IsCaptured() && !eventSystems.empty() &&
         std::ranges::all_of(eventSystems, &Component::IsActiveAndEnabled);
}

template <class Handler>
Handler* AsHandler(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
SceneObject* NearestWith(const Graphic* hit) {
  // Climbs from the hit graphic to the root, so the nearest object with an active handler wins; a
  // null hit gives null.
  for (SceneObject* object = hit ? &hit->Object() : nullptr; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (AsHandler<Handler>(*component)) return object;
    }
  }
  return nullptr;
}

template <class Handler, class... Args>
void Send(SceneObject* object, void (Handler::*call)(Args...), Args... args) {
  if (!object) return;
  Broadcast(*object, [&](Component& component) {
    if (Handler* handler = AsHandler<Handler>(component)) (handler->*call)(args...);
  });
}

void BeginTouch(Vec2 pixel) {
  const Graphic* hit = EventSystem::GraphicAt(pixel);
  if (!hit) return;
  // Both targets are stored before any handler runs. They may be the same object, different ones
  // or none.
  touch = {.pressed = NearestWith<PointerHandler>(hit),
           .dragged = NearestWith<DragHandler>(hit),
           .start = pixel,
           .belongsToGame = !hit->Object().GetInParents<Canvas>()->systemOverlay};
  Send(touch.dragged, &DragHandler::OnDragPossible);
  Send(touch.pressed, &PointerHandler::OnPointerDown, pixel);
}

void MoveTouch(Vec2 pixel) {
  if (!touch.dragged) return;
  if (!touch.isDragging) {
    // The threshold is scaled to pixels: at 0.5 pixels per unit, 24 units become 12 pixels.
    if (Distance(pixel, touch.start) < EventSystem::DragThreshold * Canvas::Scale()) return;
    touch.isDragging = true;
    // A separate press target is let go and cleared here, so EndTouch sends it neither a second
    // OnPointerUp nor a click. An object that handles both keeps its press during the drag and can
    // still be clicked.
    if (touch.pressed != touch.dragged)
      Send(std::exchange(touch.pressed, nullptr), &PointerHandler::OnPointerUp, pixel);
    Send(touch.dragged, &DragHandler::OnDragBegin, touch.start);
  }
  Send(touch.dragged, &DragHandler::OnDrag, pixel);
}

void EndTouch(Vec2 pixel, bool mayClick) {
  // The record is emptied before handlers are called, so the touch has already ended for whatever
  // they do.
  const Touch ended = std::exchange(touch, {});
  // Decided before OnPointerUp is sent, since its handlers may change what lies under the pointer.
  const bool isClick = mayClick && ended.pressed && EventSystem::ReceiverAt(pixel) == ended.pressed;
  Send(ended.pressed, &PointerHandler::OnPointerUp, pixel);
  if (isClick) Send(ended.pressed, &PointerHandler::OnPointerClick, pixel);
  if (ended.isDragging) Send(ended.dragged, &DragHandler::OnDragEnd);
}

}  // namespace

void EventSystem::OnCreate() { eventSystems.push_back(this); }

void EventSystem::OnDestroy() { std::erase(eventSystems, this); }

Graphic* EventSystem::GraphicAt(Vec2 pixel) { return Canvas::HitTest(pixel, !GameGetsInput()); }

SceneObject* EventSystem::ReceiverAt(Vec2 pixel) { return NearestWith<PointerHandler>(GraphicAt(pixel)); }

void EventSystem::Dispatch() {
  const InputState& input = Input::Raw();
  // Losing input ends a game touch at once, without a click. The emptied record has no drag
  // target, so MoveTouch ignores the rest of the hold.
  if (touch.belongsToGame && !GameGetsInput()) EndTouch(input.pointer, false);

  if (input.pressed) {
    BeginTouch(input.pointer);
  } else if (input.held) {
    MoveTouch(input.pointer);
  } else if (input.released) {
    EndTouch(input.pointer, true);
  }
  if (input.wheel != 0) Send(NearestWith<DragHandler>(GraphicAt(input.pointer)), &DragHandler::OnWheel, input.wheel);
}

}  // namespace engine::ui
