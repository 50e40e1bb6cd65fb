#pragma once

#include "engine/scene/component.h"

namespace game {

/// A line that grows across the track where a car has landed. It is hidden until it is shown.
class Marker : public engine::Component {
 public:
  /// Off the ramp it grows far wider, and each such showing makes `speed` ten times smaller.
  void Show(engine::Vec3 landingPos, bool ramp);

  float speed = 2;  ///< Full growths in a real second.

 private:
  void OnCreate() override { Object().SetActive(false); }
  engine::Routine ScaleUpCor(engine::Vec3 fullScale);
};

}  // namespace game
