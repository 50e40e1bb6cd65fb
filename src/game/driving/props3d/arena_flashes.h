#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// From the start of the run on, shows one of its children after another, at random.
class ArenaFlashes : public engine::Component {
 public:
  float flashInterval = 0.1f;  ///< Game seconds that each is shown for.

 private:
  void OnStart() override;
  engine::Routine Flash();

  std::vector<engine::Ref<engine::SceneObject>> childsObjs;
};

}  // namespace game
