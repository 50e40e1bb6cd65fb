#pragma once

#include "engine/scene/component.h"

namespace game {

/// Switches on the objects of the current variant and mission in the live-ops level.
class LiveOpsSceneManager : public engine::Component {
 public:
  /// Its children are the variants, and theirs the missions, in order and switched off.
  engine::Ref<engine::SceneObject> variantParent;

 private:
  void OnStart() override;
};

}  // namespace game
