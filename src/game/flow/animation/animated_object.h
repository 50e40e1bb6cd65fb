#pragma once

#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}
namespace engine::ui {
class Graphic;
class TransparencyGroup;
}  // namespace engine::ui

namespace game {

/// Plays curves on one object's position, rotation, scale, opacity and on/off state, forwards or backwards.
/// It shows its first pose as soon as it is enabled.
class AnimatedObject : public engine::Component {
 public:
  float speed = 1;
  float animDuration = 2;  ///< Seconds of the curves.
  float deltaStartTime = 0;
  bool useRandomDeltaStartTime = false;
  bool loop = false;
  bool useIndependentTime = false;   ///< Forward runs ignore the time scale.
  bool showOnEnableDisable = false;  ///< Plays whenever it is enabled.
  bool startOnlyWhenNotPlaying = false;
  float globalCurveMultiplier = 1;  ///< On position, rotation and scale.
  /// These copy the animated local values.
  std::vector<engine::Ref<engine::Transform>> additionalTransforms;
  /// These start and stop with it.
  std::vector<engine::Ref<AnimatedObject>> animsToEnableDisable;

  // Offsets from the rest position.
  bool usePosition = false, useOppositePosition = false;
  engine::Curve xPositionCurveAdd = engine::Curve::Linear(0, 0, 2, 0), yPositionCurveAdd = xPositionCurveAdd;
  float positionCurveMultiplier = 1;
  engine::Ref<engine::Transform> lastLocalPositionPoint;  ///< Gives both curves their last value.

  // Degrees added to the rest angles.
  bool useRotation = false, useOppositeRotation = false;
  bool useRotateX = false, useRotateY = false, useRotateZ = true;
  engine::Curve rotationCurveAdd = engine::Curve::Linear(0, 0, 2, 0);
  float rotationCurveMultiplier = 1;

  // The scale itself, not a factor on the rest scale.
  bool useScale = false, useOppositeScale = false;
  bool useScaleX = true, useScaleY = true, useScaleZ = true;
  engine::Curve scaleCurve = engine::Curve::Linear(0, 0, 2, 1);
  float scaleCurveMultiplier = 1;

  // Of the sprites under `spriteRenderersParent`, or else of the interface under this object.
  bool useAlpha = false, useOppositeAlpha = false;
  engine::Curve alphaCurve = engine::Curve::EaseInOut(0, 0, 2, 1);
  float alphaCurveMultiplier = 1;
  engine::Ref<engine::SceneObject> spriteRenderersParent;

  // On from 0.5: switches these two objects and the graphics under this one.
  bool useObjectState = false;
  engine::Ref<engine::SceneObject> stateObject, stateObjectOpposite;
  engine::Curve stateCurve{{{0, 0}, {0.5f, 0}, {0.51f, 1}, {2, 1}}};

  engine::Event<> OnAnimationStartEvent, OnAnimationEndEvent, OnAnimationRevertStartEvent, OnAnimationRevertEndEvent;

  /// Starts, or turns round in mid-run. A second backward start in a row is ignored.
  void Enable(bool revers = false);
  /// Stops where it is.
  void Disable();
  void SetStartPosition() { Rest(0); }
  void SetEndPosition() { Rest(animDuration); }
  void EnableLoop() { loop = true; }
  void DisableLoop() { loop = false; }
  bool IsAnimating() const { return isAnimating; }

  void CollectAnimsToEnableDisableFromChilds();
  void CollectObjectStateFromChilds();

  float PositionCurveMultiplier() const { return positionCurveMultiplier * globalCurveMultiplier; }
  float RotationCurveMultiplier() const { return rotationCurveMultiplier * globalCurveMultiplier; }
  float ScaleCurveMultiplier() const { return scaleCurveMultiplier * globalCurveMultiplier; }
  float AlphaCurveMultiplier() const { return alphaCurveMultiplier; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void Init();
  void Rest(float time);
  void PlayForwards();
  void PlayBackwards();
  void Apply(float time);
  void ApplyTransform(float time);
  void ApplyAlpha(float time);
  void ApplyState(float time);

  bool isReady = false, isAnimating = false, isReversing = false;
  float animTime = 0;        ///< Since the start or the turn.
  float animTimeFactor = 0;  ///< The curve time shown.
  engine::Vec3 defPos, defRot, defScale;
  engine::Ref<engine::ui::TransparencyGroup> canvasGroup;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  std::vector<engine::Ref<engine::ui::Graphic>> graphics;
  std::optional<bool> lastObjectState;
};

}  // namespace game
