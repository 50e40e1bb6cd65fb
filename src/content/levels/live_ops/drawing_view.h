#pragma once

#include "engine/scene/component.h"

namespace game {
class CameraMove;
}

namespace content {

/// Until the run starts, holds the chase camera beside the ramp that begins at its object, so that the drawn line lies
/// on the ramp in a window of any shape. Then it hurries the camera from there to the car.
class DrawingView : public engine::Component {
 public:
  float pitch = 18;            ///< Degrees down: enough to see the road, too few to bend its outline.
  float swoopRate = 3.5f;      ///< Share of the way to the car in each second.
  float swoopDuration = 1.3f;  ///< Real seconds.

 private:
  void OnFrame() override;

  void FrameRamp(game::CameraMove& chase) const;

  bool runStarted = false;
  float swooped = 0;
};

}  // namespace content
