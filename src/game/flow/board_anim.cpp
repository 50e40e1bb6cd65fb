/*
 * Shows and hides one screen by passing each call on to its slides, fades and plain objects, then
 * raising the events. The video buttons take a separate path: Present() only enables the
 * component, and OnFrame() polls until every video is available and then slides them in. Hiding
 * the controls ends that wait.
 */
#include "game/flow/board_anim.h"

#include "game/flow/animation/gui_image_anim.h"
#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/utility/objects.h"
#include "publishing/bridge/qf_plugins_binding.h"

using namespace engine;

namespace game {

void BoardAnim::OnCreate() {
  if (setZeroAtAwake) Trans().SetLocalPosition({});
  // Comes first, so that the controls it finds also get disableObjectOnHide and are hidden below.
  RefreshAdditionalContent(false);
  for (const Slides* slides : {&guiRectAnims, &controllsAnims, &videoButtonAnims}) {
    for (const auto& slide : *slides) slide->disableObjectOnHide = true;
  }
  for (const auto& fade : guiImageAnims) fade->disableObjectOnHide = true;
  HideImmediately();
}

void BoardAnim::RefreshAdditionalContent(bool clearEmptySlots) {
  if (additionalControlAnimParent.empty()) return;
  for (const auto& parent : additionalControlAnimParent) {
    for (GuiRectAnim* found : parent->GetAllInChildren<GuiRectAnim>(Include::Inactive)) {
      // Compared by pointer, so repeated refreshes do not add the same animator twice.
      if (std::ranges::count(controllsAnims, found, &Ref<GuiRectAnim>::Get) == 0) controllsAnims.push_back(found);
    }
  }
  if (clearEmptySlots) std::erase_if(controllsAnims, [](const auto& slide) { return !slide; });
}

// Fades and video buttons do not count.
bool BoardAnim::IsAnimating() const {
  const auto moves = [](const auto& slide) { return slide && slide->IsAnimating(); };
  return std::ranges::any_of(guiRectAnims, moves) || std::ranges::any_of(controllsAnims, moves);
}

void BoardAnim::Present(Motion motion) {
  showWithoutAnim = motion == Motion::Immediate;
  isShown = true;
  ShowAll(guiRectAnims, motion);
  for (const auto& fade : guiImageAnims) showWithoutAnim ? fade->ShowWithoutAnim() : fade->Show();
  ShowAll(controllsAnims, motion);
  SetActive(boardObjects, true);
  // Only OnFrame() shows the video buttons, so without bonus types they are not shown at all.
  if (!cacheBonusTypes.empty()) {
    AskForVideos();
    // The current time, not a later one, so the first poll does not wait for the interval.
    videoCacheTime = Time::RealNow();
    SetEnabled(true);
  }
  ShowEvent.Raise();
  OnShowEvent.Raise();
}

void BoardAnim::OnFrame() {
  if (Time::RealNow() < videoCacheTime) return;
  allVideosAreCached = AskForVideos();
  if (!allVideosAreCached) {
    videoCacheTime = Time::RealNow() + videoCacheInterval;
    return;
  }
  AllVideoOnBoardAreCached.Raise();
  SetEnabled(false);
  // Uses the motion of the Present() that began the wait, so a board shown at once gets its video
  // buttons at once too.
  ShowAll(videoButtonAnims, showWithoutAnim ? Motion::Immediate : Motion::Animated);
}

bool BoardAnim::AskForVideos() const {
  bool allAvailable = true;
  // Using &= instead of && asks about every bonus type, even after one proves unavailable. An
  // empty list gives true.
  for (const BonusType bonus : cacheBonusTypes) allAvailable &= QFPluginsBinding::Instance()->IsVideoAvailable(bonus);
  return allAvailable;
}

void BoardAnim::Dismiss(Motion motion) {
  HideParts(motion);
  for (const auto& fade : guiImageAnims) fade->Hide();
  HideEvent.Raise();
  OnHideEvent.Raise();
}

void BoardAnim::HideParts(Motion motion) {
  // Cleared here rather than in Dismiss(), so HideWithoutDimmers() also marks the board as hidden.
  isShown = false;
  HideAll(guiRectAnims, motion);
  HideButtons(motion);
  SetActive(boardObjects, false);
}

void BoardAnim::HideButtons(Motion motion) {
  HideAll(controllsAnims, motion);
  // Stops the polling, so video buttons cannot slide in after the controls have gone. It resumes
  // only with the next Present().
  SetEnabled(false);
  if (!cacheBonusTypes.empty()) HideAll(videoButtonAnims, motion);
}

void BoardAnim::ShowAll(const Slides& slides, Motion motion) {
  for (const auto& slide : slides) {
    if (slide) motion == Motion::Immediate ? slide->ShowImmediately() : slide->Show();
  }
}

void BoardAnim::HideAll(const Slides& slides, Motion motion) {
  for (const auto& slide : slides) {
    if (slide) motion == Motion::Immediate ? slide->HideImmediately() : slide->Hide();
  }
}

}  // namespace game
