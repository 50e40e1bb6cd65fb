/*
 * Evaluates curves at one time value and writes the results to the transform, the opacity and the
 * on/off state. Init stores the rest pose once, before the first Apply, and offsets are added to
 * that pose, so they do not pile up. Enable picks a direction, OnFrame advances animTime and maps
 * it to animTimeFactor, and Apply shows that moment. Starts and stops are passed on to
 * animsToEnableDisable, which must not form a ring, or Disable would never return.
 */
#include "game/flow/animation/animated_object.h"

#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/transparency_group.h"

namespace game {

using namespace engine;

namespace {

float Signed(float value, bool opposite) { return opposite ? -value : value; }

void SetLastValue(Curve& curve, float value) {
  std::vector<Curve::Key> keys = curve.Keys();
  // Only the last key changes: values 0 and 0 with a point at 30 become 0 and 30. A curve without
  // keys stays empty.
  if (!keys.empty()) keys.back().value = value;
  curve = Curve(std::move(keys), curve.wrap);
}

template <class T>
std::vector<Ref<T>> AllUnder(const SceneObject& root) {
  const std::vector<T*> found = root.GetAllInChildren<T>();
  return {found.begin(), found.end()};
}

}  // namespace

void AnimatedObject::Init() {
  // OnEnable, Enable and Rest all come through here, so whichever runs first captures the pose and
  // the later ones leave it alone.
  if (std::exchange(isReady, true)) return;
  defPos = Trans().LocalPosition();
  defRot = Trans().LocalEulerAngles();
  defScale = Trans().LocalScale();
  if (useRandomDeltaStartTime) deltaStartTime = Random::Range(0.f, animDuration);
  if (lastLocalPositionPoint) {
    SetLastValue(xPositionCurveAdd, lastLocalPositionPoint->LocalPosition().x);
    SetLastValue(yPositionCurveAdd, lastLocalPositionPoint->LocalPosition().y);
  }
  if (useAlpha && spriteRenderersParent) spriteRenderers = AllUnder<SpriteRenderer>(*spriteRenderersParent);
  if (useAlpha && !spriteRenderersParent) canvasGroup = Object().GetOrAdd<ui::TransparencyGroup>();
  if (useObjectState) graphics = AllUnder<ui::Graphic>(Object());
  Apply(0);
}

void AnimatedObject::OnEnable() {
  Init();
  if (showOnEnableDisable) Enable();
}

void AnimatedObject::OnDisable() {
  if (isAnimating) Disable();
}

void AnimatedObject::Enable(bool revers) {
  Init();
  revers ? PlayBackwards() : PlayForwards();
}

void AnimatedObject::PlayForwards() {
  // With startOnlyWhenNotPlaying this also refuses to turn a backward run round.
  if (isAnimating && startOnlyWhenNotPlaying) return;
  // Turning from a backward run goes on from the curve time shown; any other start begins at 0.
  animTime = isAnimating && isReversing ? animTimeFactor : 0;
  isAnimating = true;
  isReversing = false;
  for (AnimatedObject* child : animsToEnableDisable) {
    if (child) child->Enable();
  }
  OnAnimationStartEvent.Raise();
}

void AnimatedObject::PlayBackwards() {
  // Disable leaves isReversing set, so a repeat is refused even after the run has ended, until a
  // forward start or Rest clears it.
  if (std::exchange(isReversing, true)) return;
  // With a duration of 2 and 1.5 shown, animTime becomes 0.5 and OnFrame mirrors it back to 1.5,
  // so without a deltaStartTime the turn does not jump.
  animTime = isAnimating ? animDuration - animTimeFactor : 0;
  // A turn in mid-run stops here: the listed animations are not turned and no start event is
  // raised.
  if (std::exchange(isAnimating, true)) return;
  for (AnimatedObject* child : animsToEnableDisable) {
    if (child) child->Enable(true);
  }
  OnAnimationRevertStartEvent.Raise();
}

void AnimatedObject::Disable() {
  isAnimating = false;
  for (AnimatedObject* child : animsToEnableDisable) {
    if (child) child->Disable();
  }
}

void AnimatedObject::Rest(float time) {
  Init();
  isAnimating = isReversing = false;
  animTime = 0;
  Apply(time);
}

void AnimatedObject::CollectAnimsToEnableDisableFromChilds() {
  animsToEnableDisable = AllUnder<AnimatedObject>(Object());
  // An entry for itself would make Disable call itself without end.
  std::erase(animsToEnableDisable, this);
}

void AnimatedObject::CollectObjectStateFromChilds() {
  const std::vector<SceneObject*>& children = Object().Children();
  if (children.size() > 0) stateObject = children[0];
  if (children.size() > 1) stateObjectOpposite = children[1];
}

void AnimatedObject::OnFrame() {
  if (!isAnimating) return;
  animTime += (useIndependentTime && !isReversing ? Time::RealDeltaTime() : Time::DeltaTime()) * speed;
  animTimeFactor = std::fmod(animTime + deltaStartTime, animDuration);
  // The end is judged without deltaStartTime, so a run covers a full duration: with 2 and an
  // offset of 0.5 it shows 0.5 to 2, then 0 to 0.5.
  if (!loop && animTime >= animDuration) {
    // Shows the exact end pose, since at 2.05 of 2 the remainder has already wrapped round to
    // 0.05.
    Apply(isReversing ? 0 : animDuration);
    (isReversing ? OnAnimationRevertEndEvent : OnAnimationEndEvent).Raise();
    return Disable();
  }
  if (isReversing) animTimeFactor = animDuration - animTimeFactor;
  Apply(animTimeFactor);
}

void AnimatedObject::Apply(float time) {
  ApplyTransform(time);
  if (useAlpha) ApplyAlpha(time);
  if (useObjectState) ApplyState(time);
}

void AnimatedObject::ApplyTransform(float time) {
  Transform& own = Trans();
  if (usePosition) {
    const Vec3 offset(xPositionCurveAdd.Evaluate(time), yPositionCurveAdd.Evaluate(time), 0);
    own.SetLocalPosition(defPos + offset * Signed(PositionCurveMultiplier(), useOppositePosition));
  }
  if (useRotation) {
    const float turn = rotationCurveAdd.Evaluate(time) * Signed(RotationCurveMultiplier(), useOppositeRotation);
    own.SetLocalEulerAngles(defRot + Vec3(useRotateX, useRotateY, useRotateZ) * turn);
  }
  if (useScale) {
    const float scale = scaleCurve.Evaluate(time) * Signed(ScaleCurveMultiplier(), useOppositeScale);
    own.SetLocalScale({useScaleX ? scale : defScale.x, useScaleY ? scale : defScale.y, useScaleZ ? scale : defScale.z});
  }
  for (Transform* other : additionalTransforms) {
    if (other && usePosition) other->SetLocalPosition(own.LocalPosition());
    if (other && useRotation) other->SetLocalRotation(own.LocalRotation());
    if (other && useScale) other->SetLocalScale(own.LocalScale());
  }
}

void AnimatedObject::ApplyAlpha(float time) {
  const float value = alphaCurve.Evaluate(time);
  // The flip comes before the multiplier: a value of 0.25 with a multiplier of 0.8 gives 0.75 *
  // 0.8 = 0.6.
  const float alpha = (useOppositeAlpha ? 1 - value : value) * alphaCurveMultiplier;
  if (canvasGroup) canvasGroup->alpha = alpha;
  for (SpriteRenderer* sprite : spriteRenderers) {
    if (sprite) sprite->color.a = alpha;
  }
}

void AnimatedObject::ApplyState(float time) {
  const bool on = stateCurve.Evaluate(time) >= 0.5f;
  // Empty at first, so the first pose always switches the objects. After that only a change does,
  // and a state set from elsewhere lasts until the curve next crosses 0.5.
  if (std::exchange(lastObjectState, on) == on) return;
  if (stateObject) stateObject->SetActive(on);
  if (stateObjectOpposite) stateObjectOpposite->SetActive(!on);
  for (ui::Graphic* graphic : graphics) {
    if (graphic) graphic->SetEnabled(on);
  }
}

}  // namespace game
