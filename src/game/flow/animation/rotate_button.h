/*
 * Sets the object's Z angle from a curve, read at a time taken from the game clock or from
 * startTime.
 */
#pragma once

#include "engine/math/curve.h"
#include "game/flow/animation/button_motion.h"

namespace game {

/// Makes a button wobble.
class RotateButton : public ButtonMotion {
 public:
  engine::Curve angleZ;  ///< Degrees.
  float curveMultiplier = 1;
  float speed = 1;
  bool playOnce = false;
  bool flipRotation = false;

  float rotateDirection() const { return flipRotation ? -1 : 1; }
  void SwitchRotateDirection() { flipRotation = !flipRotation; }

 private:
  void RestoreRest() override { Trans().SetLocalRotation(defRot); }
  void OnFrame() override {
    // A single play needs the own clock, which starts at 0 when enabled; game time would enter the
    // curve at an arbitrary point.
    const float clock = playOnce || useIndependentTime ? startTime : engine::Time::Now() * speed;
    Trans().SetLocalEulerAngles({0, 0, angleZ.Evaluate(CurveTime(clock)) * rotateDirection() * curveMultiplier});
    startTime += engine::Time::DeltaTime() * speed;
    // Disable() keeps the last angle and zeroes startTime, so the next Enable() plays from the
    // beginning.
    if (playOnce && startTime >= curveDuration) Disable();
  }
};

}  // namespace game
