/*
 * Makes the small parts that the progression boards share: animations, the pieces of a coin offer,
 * a switch driven by a condition, and a tick. The animations are components put on the given
 * object with their curve and length set, and the caller gets them back to play. The offer's
 * pieces store their labels in the RewardOffer they are given, so the offer can write amounts
 * without knowing the layout.
 */
#include "content/boards/progression/widgets.h"

#include "game/flow/animation/animated_object.h"
#include "game/progression/wallet/reward_offer.h"

namespace content::widgets {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

AnimatedObject& RealTimeAnim(SceneObject& object, float seconds) {
  auto& anim = object.Add<AnimatedObject>();
  anim.animDuration = seconds;
  anim.useIndependentTime = true;
  return anim;
}

// Sits on the parent of the object that it switches. On the target itself it would get no more
// frames once the target is off, and could not switch it on again.
class Switch : public Component {
 public:
  Switch(SceneObject& object, std::function<bool()> condition) : target(object), condition(std::move(condition)) {}

 private:
  void OnLateFrame() override { target->SetActive(condition()); }

  Ref<SceneObject> target;
  std::function<bool()> condition;
};

}  // namespace

// The last point's time is also the length of the animation, so the points must not be empty and
// must run in order of time.
AnimatedObject& ScaleAnim(SceneObject& object, const std::vector<Vec2>& points) {
  AnimatedObject& anim = RealTimeAnim(object, points.back().x);
  anim.useScale = true;
  anim.scaleCurve = Curve::Smooth(points);
  return anim;
}

AnimatedObject& Bump(SceneObject& object, float peak) {
  // With a peak of 1.2 the object grows to 1.2 in 0.1 s, dips to 0.97 at 0.24 s and is back at 1
  // after 0.34 s.
  return ScaleAnim(object, {{0, 1}, {0.1f, peak}, {0.24f, 0.97f}, {0.34f, 1}});
}

AnimatedObject& Shake(SceneObject& object) {
  AnimatedObject& anim = RealTimeAnim(object, 0.35f);
  anim.useRotation = true;
  // The swings shrink and the curve ends at 0, so the object is left upright. Its last time must
  // match the 0.35 s above.
  anim.rotationCurveAdd = Curve::Smooth({{0, 0}, {0.06f, 7}, {0.14f, -6}, {0.22f, 4}, {0.29f, -2}, {0.35f, 0}});
  return anim;
}

ui::Button& GetButton(SceneObject& parent, RewardOffer& offer) {
  ui::Button& button = PushButton(parent, "Get", Fill(), tones::Green);
  Caption(FaceOf(button), "get", {{0, 0}, {0.47f, 1}, Vec2(0.5f), {12, 0}, {-30, -10}}, 66);
  // Appended, not assigned, so one offer can have several Get buttons.
  offer.getButtonTxts.push_back(CoinAmount(FaceOf(button), {{0.45f, 0}, {1, 1}, Vec2(0.5f), {-8, 0}, {-24, -10}}, 66));
  return AnswersBackKey(button);
}

ui::Button& RewardVideoButton(SceneObject& parent, RewardOffer& offer, bool showsMultiplier) {
  ui::Button& button = VideoButton(Pulse(Group(parent, "Pulse"), 0.03f), "Video", Fill());
  offer.videoRewardTxt = CoinAmount(FaceOf(button), Fill(20, 6, 30, 4), 84, Gold);
  if (showsMultiplier) {
    SceneObject& tag = RaisedSlab(button.Object(), TopRight(36, 8, 150, 112), tones::Red, 40).rim->Object();
    tag.Trans().SetLocalEulerAngles({0, 0, -10});
    offer.videoMultiplierTxt = Number(tag, "", Fill(10, 18, 10, 4), 70);
  }
  return button;
}

void EarnedPlate(SceneObject& parent, RewardOffer& offer) {
  SceneObject& plate = RaisedSlab(parent, Fill(), tones::Navy, 44).face->Object();
  Icon(plate, "coins", Left(85, 4, 140, 140));
  offer.earnedVideoRewardTxt = Caption(plate, "earned", Fill(165, 6, 26, 4), 64, Gold);
}

// The object starts switched off, so it cannot flash up before the condition is first asked. It
// needs a parent, and whatever the condition captures must live as long as that parent.
void ShowWhile(SceneObject& object, std::function<bool()> condition) {
  object.SetActive(false);
  object.Parent()->Add<Switch>(object, std::move(condition));
}

SceneObject& SelectedMark(SceneObject& parent, const Placement& place) {
  SceneObject& mark = Pill(parent, place, Ink).Object();
  Pill(mark, Fill(RimWidth), tones::Green.bottom);
  Icon(mark, "check", Fill(14));
  return mark;
}

}  // namespace content::widgets
