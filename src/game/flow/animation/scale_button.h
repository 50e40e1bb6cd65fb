#pragma once

#include "engine/math/curve.h"
#include "game/flow/animation/button_motion.h"

namespace game {

/// Makes a button pulse. Its own clock is real time.
class ScaleButton : public ButtonMotion {
 public:
  engine::Curve animCurve = engine::Curve::Constant(1);  ///< A factor on the rest scale.

 private:
  void RestoreRest() override { Trans().SetLocalScale(defScale); }
  void OnFrame() override {
    Trans().SetLocalScale(defScale *
                          animCurve.Evaluate(CurveTime(useIndependentTime ? startTime : engine::Time::Now())));
    startTime += engine::Time::RealDeltaTime();
  }
};

}  // namespace game
