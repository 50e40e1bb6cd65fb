/*
 * Attaches the game's animation components to interface objects and gives them the theme's speeds.
 * Slide makes a fixed holder and lets SlideWithin put the moving object in it; SlideOnBoards
 * extends that with the boards to appear on. Fade makes a full dimmer and passes it to Fading. The
 * slides' show and hide events also control whether they take the pointer.
 */
#include "content/theme/motion.h"

#include "content/theme/labels.h"
#include "content/theme/shapes.h"
#include "engine/ui/transparency_group.h"
#include "game/flow/animation/hit_point_anim.h"
#include "game/flow/animation/rotate.h"
#include "game/flow/animation/scale_button.h"
#include "game/flow/shell/common_board_element.h"

namespace content::theme {

using namespace engine;
using namespace game;

namespace {

constexpr float SlideSpeed = 1.3f;
constexpr float FadeSpeed = 1.6f;

}  // namespace

GuiRectAnim& Slide(SceneObject& parent, const Placement& place, From side) {
  Placement centred = place.WithPivot(Vec2(0.5f));
  // Moves the position to the box's centre so that changing the pivot leaves the box where it was.
  // With the pivot at the top and a height of 200, the position goes down by 100.
  centred.position += (0.5f - place.pivot) * place.size;
  return SlideWithin(Group(parent, "Place", centred), side);
}

GuiRectAnim& SlideWithin(SceneObject& holder, From side) {
  // The holder keeps the resting place, and only this child moves.
  SceneObject& object = Group(holder, "Slide");
  auto& gate = object.Add<ui::TransparencyGroup>();
  auto& slide = object.Add<GuiRectAnim>();
  slide.myDirection = side;
  slide.speed = SlideSpeed;
  slide.hideImmediatelyAtAwake = true;
  slide.disableObjectOnHide = true;
  // Hiding closes the gate at its start, while the slide is still in view, so every show has to
  // open it again.
  slide.OnShowStartEvent.Add(&gate, [&gate] { gate.takesPointer = true; });
  slide.OnHideStartEvent.Add(&gate, [&gate] { gate.takesPointer = false; });
  return slide;
}

GuiRectAnim& SlideOnBoards(SceneObject& parent, const Placement& place, From side, std::vector<Board> boards) {
  GuiRectAnim& slide = Slide(parent, place, side);
  // CommonBoardElement is on this same object and would be switched off along with it.
  slide.disableObjectOnHide = false;
  slide.Object().Add<CommonBoardElement>().showOnBoards = std::move(boards);
  // Fully transparent while it is away, so that nothing under it is even looked at.
  auto& group = *slide.Get<ui::TransparencyGroup>();
  slide.OnShowStartEvent.Add(&group, [&group] { group.alpha = 1; });
  slide.OnHideEndEvent.Add(&group, [&group] { group.alpha = 0; });
  // The slide starts hidden, before either event could have set this.
  group.alpha = 0;
  return slide;
}

GuiImageAnim& Fade(SceneObject& parent, Color color) {
  auto& dimmer = Group(parent, "Dimmer").Add<ui::Image>();
  dimmer.color = color;
  return Fading(dimmer);
}

GuiImageAnim& Fading(ui::Graphic& graphic) {
  auto& fade = graphic.Object().Add<GuiImageAnim>();
  fade.speed = FadeSpeed;
  fade.hideImmediatelyAtAwake = true;
  fade.disableObjectOnHide = true;
  return fade;
}

SceneObject& Pulse(SceneObject& object, float growth, float seconds) {
  auto& pulse = object.Add<ScaleButton>();
  // Starts and ends at scale 1, so that a repeat joins without a jump. The defaults reach 1.06
  // after 0.55 seconds and are back at 1 after 1.1.
  pulse.animCurve = Curve({{0, 1}, {seconds / 2, 1 + growth}, {seconds, 1}});
  pulse.curveDuration = seconds;
  pulse.useIndependentTime = true;
  return object;
}

SceneObject& Spin(SceneObject& object, float degreesPerSecond) {
  object.Add<Rotate>().rotateSpeed = {0, 0, degreesPerSecond};
  return object;
}

HitPointAnim& FloatingValue(SceneObject& parent, int size, bool withCoin) {
  SceneObject& object = Group(parent, "FloatingValue", Sized(size * 7.f, size * 1.4f));
  auto& popup = object.Add<HitPointAnim>();
  popup.speed = 1.6f;
  popup.translateSpeed = 3;
  if (withCoin) {
    popup.txt = CoinAmount(object, Fill(), size);
    // The coin is the image that CoinAmount has just created, so this has to come after it.
    // Without a coin, img is left unset.
    popup.img = object.GetInChildren<ui::Image>();
  } else {
    popup.txt = Number(object, "", Fill(), size);
  }
  // Stays off until something shows it.
  object.SetActive(false);
  return popup;
}

}  // namespace content::theme
