#pragma once

#include "engine/scene/component.h"

namespace game {

/// Keeps a picture that does not turn, a highlight for instance, on a wheel that does.
class Wheel2D : public engine::Component {
 public:
  engine::Ref<engine::Transform> wheelColliderTrans, staticSpriteTrans;

 private:
  void OnEnable() override {
    if (!wheelColliderTrans || !staticSpriteTrans) SetEnabled(false);
  }
  void OnFrame() override { staticSpriteTrans->SetPosition(wheelColliderTrans->Position()); }
};

}  // namespace game
