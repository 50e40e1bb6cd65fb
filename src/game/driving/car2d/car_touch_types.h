#pragma once

#include "game/flow/scene_singleton.h"

namespace game {

class CarController;

/// Lets the player spin the 2D car in the air, by tapping or by holding.
class CarTouchTypes : public Utils::SceneSingleton<CarTouchTypes> {
 public:
  // 0 when the scene has no such control.
  static float OnceAngularVelValue() { return Instance() ? Instance()->onceAngularVelValue : 0; }
  static float LoopAngularVelValue() { return Instance() ? Instance()->loopAngularVelValue : 0; }

  /// Flips `IsBothDirections`, whatever the argument.
  void SwitchTouchBoth(bool);
  /// Flips `IsTouchOnce`.
  void SwitchTouchOnceLoop();

  /// The halves of the screen turn the car opposite ways. Otherwise both turn it counter-clockwise, the left half by
  /// taps and the right half by holding.
  static inline bool IsBothDirections = false;
  /// With both directions: taps rather than holding.
  static inline bool IsTouchOnce = true;

  float onceAngularVelValue = 5;     ///< Degrees a second, for each tap.
  float loopAngularVelValue = 0.5f;  ///< Degrees a second, for each physics step of holding.
  /// Indicators of the mode.
  std::vector<engine::Ref<engine::SceneObject>> bothDirectionsObjects, touchOnceObjects, touchLoopObjects;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  /// Binds the level's car, if it has one.
  void LevelControllerInitialized();
  void LevelLoaded() { LevelControllerInitialized(); }
  void ShowMode() const;
  float WantedSpinChange() const;

  engine::Ref<CarController> car;
  bool waitForTouchUp = true;  ///< The hold that drove the car to the launch does not turn it.
  bool isInputDown = false;
  bool isInputHeld = false;
};

}  // namespace game
