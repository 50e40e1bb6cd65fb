#pragma once

#include "engine/scene/component.h"

namespace game {

/// Shows one object after the finger goes down and another after it goes up.
class EnableOnInput : public engine::Component {
 public:
  bool disableOnMarketing = false;
  engine::Ref<engine::SceneObject> inputDownObject, inputUpObject;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace game
