#pragma once

#include "engine/scene/component.h"

namespace content {

/// While enabled, turns the nose of the 3D car on its object into the wind. So the boost pushes along the car's way,
/// and how it comes down does not depend on which wheel happened to leave the ramp last.
class FlightTrim : public engine::Component {
 public:
  /// How many times steeper than its way down the car dives. Steep enough, it goes head over heels.
  float dive = 1;

 private:
  void OnPhysicsStep() override;
};

}  // namespace content
