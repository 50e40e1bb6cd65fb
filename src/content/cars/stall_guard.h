#pragma once

#include "engine/scene/component.h"

namespace content {

/// Ends the run of the 3D car on its object when it cannot end by itself: the car has come to lie on loose props
/// without ever touching the ground, or something keeps it moving long after its landing.
class StallGuard : public engine::Component {
 public:
  // Game seconds.
  float longestPerch = 3;
  float longestRunOut = 18;

 private:
  void OnFrame() override;

  float perched = 0, runOut = 0;
};

}  // namespace content
