/*
 * Prepares the copied buttons of a list for display, hands them to the board's animation and
 * scrolls to one of them.
 */
#include "game/progression/button_list.h"

#include "engine/ui/scroll_view.h"
#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/board_anim.h"

using namespace engine;

namespace game::button_list {

void Activate(SceneObject& button, int place, const Curve& speedCurve) {
  button.Trans().SetLocalPosition({});
  if (!button.Children().empty()) {
    SceneObject& face = *button.Children().front();
    // The place is the curve's time. The speed is set before the button goes active, so a slide
    // that starts then already has it.
    if (GuiRectAnim* slide = face.Get<GuiRectAnim>()) slide->speed = speedCurve.Evaluate(place);
    face.Trans().SetLocalPosition({});
  }
  button.SetActive(true);
}

void JoinBoard(const SceneObject& panel) {
  if (BoardAnim* board = panel.GetInParents<BoardAnim>()) board->RefreshAdditionalContent(false);
}

void ScrollTo(ui::ScrollView* view, int place, int count) {
  // Position 1 is the top, hence the reversal: place 1 of 5 gives 1 - 0.25 = 0.75.
  if (view) view->SetVerticalPosition(1 - InverseLerp(0, count - 1, place));
}

}  // namespace game::button_list
