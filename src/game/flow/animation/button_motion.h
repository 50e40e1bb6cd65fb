#pragma once

#include "engine/scene/component.h"

namespace game {

/// A repeating curve that draws the eye to a button, while the component is enabled.
class ButtonMotion : public engine::Component {
 public:
  float curveDuration = 1.5f;  ///< Seconds.
  float deltaStartTime = 0;
  /// Runs on a clock of its own; otherwise all such buttons move in step with game time.
  bool useIndependentTime = false;

  void Enable() { Switch(true); }
  /// Stops where it is.
  void Disable() { Switch(false); }
  /// Stops and goes back to rest.
  void Reset() {
    Switch(false);
    RestoreRest();
  }

 protected:
  float CurveTime(float clock) const { return std::fmod(clock + deltaStartTime, curveDuration); }

  float startTime = 0;  ///< The own clock.
  engine::Quat defRot;
  engine::Vec3 defScale;

 private:
  virtual void RestoreRest() = 0;

  void OnCreate() override {
    if (std::exchange(awaked, true)) return;
    defRot = Trans().LocalRotation();
    defScale = Trans().LocalScale();
  }
  void OnEnable() override { startTime = 0; }
  void Switch(bool on) {
    OnCreate();
    startTime = 0;
    SetEnabled(on);
  }

  bool awaked = false;
};

}  // namespace game
