/*
 * Slides an element between two anchored positions by moving it toward Target() on each frame
 * while the component is enabled. Show() and Hide() set the goal through StartSlide(), OnFrame()
 * moves the element, and EndSlide() snaps it into place, runs the callback and raises the end
 * event. Linked animators and objects are switched along with it. Init() must succeed before the
 * positions mean anything, so the calls that start a slide run it themselves.
 */
#include "game/flow/animation/gui_rect_anim.h"

#include "engine/support/console.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/flow/animation/gui_image_anim.h"

namespace game {

using namespace engine;
using enum GuiRectAnim::AnimDirection;

namespace {

/// Canvas units from the target at which a slide ends.
constexpr float ArrivalDistance = 0.03f;

Vec2 Towards(GuiRectAnim::AnimDirection side) {
  return side == up ? Vec2(0, 1) : side == down ? Vec2(0, -1) : side == right ? Vec2(1, 0) : Vec2(-1, 0);
}

}  // namespace

bool GuiRectAnim::Init() {
  // A set trans marks a finished Init(). It is assigned before Show() is called below, so the
  // nested Init() returns at once. Without a canvas it stays null and the next call tries again.
  if (trans) return true;
  myButton = Get<ui::Button>();
  const ui::Canvas* canvas = Object().GetInParents<ui::Canvas>();
  if (!canvas) {
    Object().SetActive(false);
    Console::Error("canvas==null " + Object().Name());
    return false;
  }
  canvasRect = canvas->Area();
  trans = ui::AnchoredRect::Of(Object());
  showPosLocal = trans->AnchoredPosition();
  hidePosLocal = hidePos = showPosLocal + hideOrDeltaPos;

  if (showShowAnimAtAwake) Show();
  if (hideImmediatelyAtAwake) {
    UpdateHidePos();
    show = false;
    trans->SetAnchoredPosition(hidePosLocal);
    if (disableObjectOnHide) Object().SetActive(false);
  }
  // If both flags are set, hiding wins: the slide that Show() began above is cancelled here.
  animating = showShowAnimAtAwake && !hideImmediatelyAtAwake;
  SetEnabled(animating);
  return true;
}

void GuiRectAnim::Show(Callback onComplete) {
  if (!Init()) return;
  // On the first show the element may still stand where it was built, so it is moved to its hiding
  // place to have a way to slide. Clearing show keeps the early return below from ending the call.
  if (std::exchange(fixFirstShow, false)) {
    UpdateHidePos();
    show = false;
    trans->SetAnchoredPosition(hidePos);
  }
  // Already shown or on its way: the pending callback is dropped and the new one runs now, even in
  // mid-slide, and no event is raised.
  if (show) {
    onEndAction = {};
    if (onComplete) onComplete();
    return;
  }
  OnShowStartEvent.Raise();
  // It left through the far side, so it is carried over to its own side before it comes in.
  if (useOppositeExitDirection) trans->SetAnchoredPosition(hidePosLocal);
  StartSlide(true, std::move(onComplete));
  if (disableObjectOnHide) Object().SetActive(true);
  SetRelatedShown(true);
}

void GuiRectAnim::Hide(Callback onComplete) {
  OnHideStartEvent.Raise();
  if (!Init()) return;
  SetRelatedShown(false);
  // Computed again for each hide, so that a changed element or canvas size is taken into account.
  UpdateHidePos();
  StartSlide(false, std::move(onComplete));
}

void GuiRectAnim::ShowImmediately() {
  OnShowStartEvent.Raise();
  if (!Init()) return;
  // The callback of a hide that this cuts short must not run as if a show had ended.
  if (!std::exchange(show, true)) onEndAction = {};
  animating = false;
  SetButtonInteractable(true);
  trans->SetAnchoredPosition(showPosLocal);
  if (disableObjectOnHide) Object().SetActive(true);
  for (GuiRectAnim* anim : relatedRectAnims) anim->ShowImmediately();
  for (GuiImageAnim* anim : relatedImageAnims) anim->ShowWithoutAnim();
  SetActive(relatedObjects, true);
  OnShowEndEvent.Raise();
}

void GuiRectAnim::HideImmediately() {
  Hide();
  if (!trans) return;
  // Hide() has left the slide running. If the object stays active, the next frame finds it at the
  // target and EndSlide() raises the end event.
  trans->SetAnchoredPosition(Target());
  if (disableObjectOnHide) Object().SetActive(false);
  for (GuiRectAnim* anim : relatedRectAnims) anim->HideImmediately();
  for (GuiImageAnim* anim : relatedImageAnims) anim->HideImmediately();
}

GuiRectAnim::AnimDirection GuiRectAnim::oppositeDirection() const {
  // Indexed by the enum's value, so the order must follow AnimDirection: right is 2 and gives
  // left.
  constexpr AnimDirection opposites[] = {down, up, left, right, custom};
  return opposites[static_cast<int>(myDirection)];
}

void GuiRectAnim::RefreshHidePos(Vec2 deltaPos, bool setHidePos) {
  if (!Init()) return;
  // For the four sides the next UpdateHidePos() overwrites this, so the distance given here lasts
  // only with `custom`.
  hidePosLocal = hidePos = showPosLocal + deltaPos;
  if (setHidePos && !animating) trans->SetAnchoredPosition(hidePos);
}

void GuiRectAnim::SetShowPosition(Vec3 pos) {
  if (!trans) return;
  // Turns the local position into an anchored one, the form in which the places are kept.
  showPosLocal = Vec2(pos) - AnchorPoint();
  UpdateHidePos();
}

void GuiRectAnim::EditPositions(Vec3 del) {
  showPosLocal += Vec2(del);
  hidePosLocal += Vec2(del);
  Trans().SetLocalPosition(Trans().LocalPosition() + Trans().LocalRotation() * del);
}

void GuiRectAnim::EditHideDeltaPosition(Vec2 del) {
  hideOrDeltaPos += del;
  hidePosLocal += del;
}

void GuiRectAnim::UpdateHidePos() {
  if (!trans) return;
  // Adding AnchorPoint() gives a local position, which is negated and turned back. With hidePos.x
  // 30 and an anchor offset of 10, local 40 becomes -40, which is -50 anchored.
  if (myDirection == custom) {
    // Mirrored through the parent's origin, not through the shown place.
    oppositeHidePos = -(hidePos + AnchorPoint()) - AnchorPoint();
    return;
  }
  // Half of both sizes takes an element from the canvas centre to just past the edge, and zakladka
  // adds the margin. A width of 200 on a canvas of 1000 gives 1200 * 0.51 = 612, of which 12 is
  // margin.
  hideOrDeltaPos = Towards(myDirection) * (trans->Size() + canvasRect->Size()) * (0.5f + zakladka);
  hidePosLocal = hidePos = showPosLocal + hideOrDeltaPos;
  oppositeHidePos = showPosLocal - hideOrDeltaPos;
}

void GuiRectAnim::OnFrame() {
  const Vec2 position = trans->AnchoredPosition();
  if (Distance(position, Target()) <= ArrivalDistance) return EndSlide();
  trans->SetAnchoredPosition(Lerp(position, Target(), static_cast<float>(Time::PreciseRealNow() - slideStart) * speed));
}

void GuiRectAnim::StartSlide(bool towardsShown, Callback onComplete) {
  SetButtonInteractable(false);
  onEndAction = std::move(onComplete);
  show = towardsShown;
  animating = true;
  slideStart = Time::PreciseRealNow();
  SetEnabled(true);
}

void GuiRectAnim::EndSlide() {
  // Kept in a local because the callback may start another slide and change show, while the event
  // must match the slide that ended.
  const bool shown = show;
  animating = false;
  trans->SetAnchoredPosition(Target());
  SetEnabled(false);
  if (shown) SetButtonInteractable(true);
  if (!shown && disableObjectOnHide) Object().SetActive(false);
  // The member is emptied before the call, so a callback that starts a new slide can store its own
  // successor there.
  if (const Callback action = std::exchange(onEndAction, {})) action();
  (shown ? OnShowEndEvent : OnHideEndEvent).Raise();
}

void GuiRectAnim::SetButtonInteractable(bool interactable) {
  if (myButton && !dontChangeButton) myButton->SetInteractable(interactable);
}

// Links between animators must not form a loop, since Hide() passes the call on without checking
// whether it is already hidden.
void GuiRectAnim::SetRelatedShown(bool shown) {
  for (GuiRectAnim* anim : relatedRectAnims) shown ? anim->Show() : anim->Hide();
  for (GuiImageAnim* anim : relatedImageAnims) shown ? anim->Show() : anim->Hide();
  SetActive(relatedObjects, shown);
}

Vec2 GuiRectAnim::Target() const {
  return show ? showPosLocal : useOppositeExitDirection ? oppositeHidePos : hidePosLocal;
}

Vec2 GuiRectAnim::AnchorPoint() const { return Vec2(Trans().LocalPosition()) - trans->AnchoredPosition(); }

}  // namespace game
