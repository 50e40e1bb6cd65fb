#pragma once

#include "engine/scene/component.h"

namespace content {

/// Keeps the car about the same size in an upright picture, whatever the chase camera on its object does to its field
/// of view: it sets the camera's distances for each state and for the car's size, and makes up for its lag.
class ChaseFraming : public engine::Component {
 public:
  // Metres from a car of the first car's size.
  float waiting = 12.5f;
  float downhill = 4.9f;
  float flying = 8.2f;
  float landing = 14;
  float finished = 16;

 private:
  void OnCreate() override;
  void OnFrame() override;

  float carSize = 1;
  float carHeight = 1;
};

}  // namespace content
