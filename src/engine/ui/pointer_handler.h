#pragma once

#include "engine/math/vectors.h"

namespace engine::ui {

/// For a component that is pressed. A press goes to the enabled handlers of one object: the nearest, from the graphic
/// that was hit upwards, that has any. Positions are pixels.
class PointerHandler {
 public:
  virtual void OnPointerDown(Vec2 /*position*/) {}
  /// The press is over, wherever the pointer is now; also when a drag or the event system took it away.
  virtual void OnPointerUp(Vec2 /*position*/) {}
  /// After OnPointerUp, when the pointer was let go over the same object.
  virtual void OnPointerClick(Vec2 /*position*/) {}

 protected:
  ~PointerHandler() = default;
};

/// For a component that is dragged, found in the same way. A drag ends the press of a handler below it.
class DragHandler {
 public:
  /// A press that may become a drag.
  virtual void OnDragPossible() {}
  virtual void OnDragBegin(Vec2 /*position*/) {}
  /// Every frame of the drag.
  virtual void OnDrag(Vec2 /*position*/) {}
  virtual void OnDragEnd() {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace engine::ui
