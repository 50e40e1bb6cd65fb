#pragma once

#include "engine/scene/component.h"

namespace game {

/// Sets its body spinning at the start of the run.
class Asteroida : public engine::Component {
 public:
  /// The range of the spin about each axis, in radians a second.
  float minTorque = 0, maxTorque = 0;

 private:
  void OnStart() override;
  void Spin();
};

}  // namespace game
