#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

class Graphic;

/// Turns the pointer into presses, clicks and drags. The game's canvases get them while an event system exists and
/// none is disabled; system overlays always do.
class EventSystem final : public Component {
 public:
  /// How far the pointer must move before a press becomes a drag, in canvas units.
  static constexpr float DragThreshold = 24;

  /// The graphic that a press at that pixel would hit now, or none.
  static Graphic* GraphicAt(Vec2 pixel);
  /// The object whose handlers a press at that pixel would reach now, or none.
  static SceneObject* ReceiverAt(Vec2 pixel);

  /// The engine's own step.
  static void Dispatch();

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace engine::ui
