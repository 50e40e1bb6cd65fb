#pragma once

#include "engine/scene/component.h"

namespace game {

/// Moves the camera on its object with the 3D car, for recording. It is enabled only while it follows.
class TVCamera : public engine::Component {
 public:
  /// With `lerp` it chases the point `delta` of the car's frame at that rate and looks at the car; without, it rides
  /// there and looks ahead.
  void SetCamera(bool lerp, engine::Vec3 delta, float speed);
  void SwitchOff();

 private:
  void OnLateFrame() override;
  void OnDestroy() override;

  float lerpSpeed = 12;  ///< Share of the way covered in a second.
  engine::Vec3 lerpTargetDelta;
};

}  // namespace game
