#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Rigidbody3D;
}

namespace game {

/// A wall of kinematic blocks, which all come loose when the 3D car enters the trigger round them.
class WallController : public engine::Component {
 private:
  void OnStart() override;
  void OnTriggerEnter3D(engine::Collider3D& other) override;

  std::vector<engine::Ref<engine::Rigidbody3D>> wallRigids;
};

}  // namespace game
