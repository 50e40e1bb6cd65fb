#pragma once

#include <optional>

#include "engine/ui/anchored_rect.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

/// Moves a tall child up and down behind its own rectangle: by dragging, by a flick and by the wheel, in real time.
class ScrollView final : public Component, public DragHandler {
 public:
  /// A clipping view that can be dragged anywhere, with an empty content as wide as itself.
  static ScrollView& Create(std::string name, SceneObject& parent, const Placement& placement);

  /// Hangs from the view's top edge.
  Ref<AnchoredRect> content;

  /// 1 is the top and 0 the bottom.
  float VerticalPosition() const;
  /// Takes effect once the view is active and its content laid out.
  void SetVerticalPosition(float position);

  void OnDragPossible() override { velocity = 0; }
  void OnDragBegin(Vec2 position) override;
  void OnDrag(Vec2 position) override;
  void OnDragEnd() override { isDragging = false; }
  void OnWheel(float notches) override;

 private:
  void OnDisable() override;
  void OnLateFrame() override;
  void Coast(float seconds);

  /// How far the content has moved up, in canvas units.
  float Offset() const { return content->AnchoredPosition().y; }
  void SetOffset(float offset) { content->SetAnchoredPosition({content->AnchoredPosition().x, offset}); }
  float Range() const;
  float LocalHeightOf(Vec2 pixel) const;

  std::optional<float> requestedPosition;
  bool isDragging = false;
  float grip = 0;      ///< The offset less the pointer's height.
  float velocity = 0;  ///< Canvas units per second.
};

}  // namespace engine::ui
