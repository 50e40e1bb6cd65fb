/*
 * Folds and unfolds a list of GuiRectAnim elements by giving each its own hiding offset, so that
 * they all meet at one point. OnCreate() collects them, OnStart() measures the spacing and applies
 * the default state without a slide, and SwitchToggle() later animates the change.
 */
#include "game/flow/animation/gui_rect_switcher.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/flow/animation/gui_image_anim.h"
#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/board_manager.h"
#include "game/flow/feedback/sfx_manager.h"

namespace game {

using namespace engine;

void GuiRectSwitcher::OnCreate() {
  if (!content) content = Object();
  for (GuiRectAnim* anim : content->GetAllInChildren<GuiRectAnim>(Include::Inactive)) guiRectAnims.push_back(anim);
  toggleValue = defaultValue;
  if (button) button->Clicked.Add(this, &GuiRectSwitcher::ButtonClick);
  BoardManager::Instance()->OnBoardShow.Add(this, &GuiRectSwitcher::OnBoardShow);
}

void GuiRectSwitcher::OnStart() {
  MeasureSpacing();
  float steps = 0;
  for (GuiRectAnim* anim : guiRectAnims) {
    // The n-th element moves back n spacings. Places at 0, 100 and 200 get offsets of -100, -200
    // and -300, which all end at -100.
    anim->RefreshHidePos(-posShift * ++steps, true);
    toggleValue ? anim->ShowImmediately() : anim->HideImmediately();
  }
  if (backgroundImageAnim)
    toggleValue ? backgroundImageAnim->ShowWithoutAnim() : backgroundImageAnim->HideImmediately();
}

void GuiRectSwitcher::MeasureSpacing() {
  if (guiRectAnims.size() < 2) {
    // With no spacing to fold along, an element can only hide by going off.
    for (GuiRectAnim* anim : guiRectAnims) anim->disableObjectOnHide = true;
    return;
  }
  ui::Canvas::UpdateLayouts();
  // Measured between the parents, as the elements themselves move. The layout is updated first so
  // that the parents already stand in their places.
  posShift = guiRectAnims[1]->Trans().Parent()->LocalPosition() - guiRectAnims[0]->Trans().Parent()->LocalPosition();
}

void GuiRectSwitcher::ButtonClick() {
  SfxManager::Instance()->PlaySound(ClipType::buttonDown);
  SwitchToggle();
}

void GuiRectSwitcher::SwitchToggle() {
  toggleValue = !toggleValue;
  float index = 0;
  for (GuiRectAnim* anim : guiRectAnims) {
    // Skipped elements do not advance index: with the second of three inactive, the third moves
    // two spacings instead of three.
    if (!anim->Object().Parent()->ActiveInHierarchy()) continue;
    // Only unfolding sets the speed, so an element folds at the speed it last had.
    if (toggleValue) anim->speed = guiSpeedCurve.Evaluate(index);
    anim->RefreshHidePos(-posShift * ++index, toggleValue);
    toggleValue ? anim->Show() : anim->Hide();
  }
  if (backgroundImageAnim) toggleValue ? backgroundImageAnim->Show() : backgroundImageAnim->Hide();
}

void GuiRectSwitcher::OnBoardShow(Board) {
  if (hideWithBoard && toggleValue) SwitchToggle();
}

}  // namespace game
