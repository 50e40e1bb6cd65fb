#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"
#include "game/flow/utility/objects.h"

namespace game {

/// The pressed and the released look of the button on its object.
class ButtonState : public engine::Component, public engine::ui::PointerHandler {
 public:
  engine::Ref<engine::Transform> trans;  ///< What moves; by default its own object.
  bool usePosition = false;
  engine::Vec3 upPosition, downPosition;
  bool useScale = false;
  engine::Vec3 upScale{1}, downScale{1};
  ObjectList upObjects, downObjects;

  void OnPointerDown(engine::Vec2) override { ShowLook(true); }
  void OnPointerUp(engine::Vec2) override { ShowLook(false); }

 private:
  void OnEnable() override { ShowLook(false); }

  void ShowLook(bool down) {
    if (!trans) trans = Trans();
    if (usePosition) trans->SetLocalPosition(down ? downPosition : upPosition);
    if (useScale) trans->SetLocalScale(down ? downScale : upScale);
    SetActive(upObjects, !down);
    SetActive(downObjects, down);
  }
};

}  // namespace game
