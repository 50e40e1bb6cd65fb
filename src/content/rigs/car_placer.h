#pragma once

#include "engine/scene/component.h"

namespace game {
class CameraMove;
}

namespace content {

/// Puts the roster's 3D car, and the chase camera with it, at the loaded level's start whenever either changes.
/// While the level has no start for it, the car is switched off.
class CarPlacer : public engine::Component {
 public:
  engine::Ref<game::CameraMove> chase;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void Place() const;
};

}  // namespace content
