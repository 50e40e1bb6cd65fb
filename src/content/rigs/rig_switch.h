#pragma once

#include "engine/scene/component.h"

namespace content {

enum class Rig { Car2D, Car3D };

/// Keeps its object on while the current level is one for its rig's car, and parks it, silent and unseen, otherwise.
/// Added before the object's other components, it parks them before they start. A camera under it becomes the game's.
class RigSwitch : public engine::Component {
 public:
  explicit RigSwitch(Rig rig) : rig(rig) {}

  /// The rig that the current level needs.
  static Rig Current();

 private:
  void OnCreate() override;
  void OnStart() override { Apply(); }
  void Apply();

  Rig rig;
};

}  // namespace content
