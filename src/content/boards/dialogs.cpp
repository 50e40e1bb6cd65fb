/*
 * Builds the rating board, the waiting board and the general message popup. Each builder lays out
 * the widgets and then hands them to a controller, which gets its parts through fields or click
 * handlers. The message popup has no texts of its own: its labels start empty, and QuestionPopup
 * holds references to them. The order in which buttons are made matters, because it decides which
 * one the back key reaches.
 */
#include "content/boards/dialogs.h"

#include "content/boards/shell.h"
#include "content/theme/theme.h"
#include "game/flow/shell/back_button_handler.h"
#include "game/flow/shell/question_popup.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/bridge/rate_me_controller.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

/// Gives one of the popup's two buttons a holder of its own, so that the row closes up when Cancel is away.
SceneObject& PopupButton(Shell& shell, SceneObject& row, std::string name, const Tone& tone) {
  SceneObject& holder = Group(row, name + "Content", Sized(370, 150));
  auto& backKey = *AnswersBackKey(TextButton(holder, std::move(name), {}, Fill(), tone)).Get<BackButtonHandler>();
  // A board that comes up under the popup must not take the back key from it.
  shell.boardManager.OnBoardShow.Add(&backKey, [&backKey](Board) {
    // The handler ends up enabled as before, but it is now the one enabled most recently, which
    // puts it ahead of those on the new board.
    backKey.SetEnabled(false);
    backKey.SetEnabled(true);
  });
  return holder;
}

/// For a text that arrives translated.
Label& Literal(Label& label) {
  // The text does not pass through a translation key, so the label has to be told to use the
  // current language's font all the same.
  label.SetUseLanguageFontForNonLocalized(true);
  label.SetTextDirectly("");
  return label;
}

}  // namespace

void BuildRateMeBoard(Shell& shell) {
  const BoardBuilder board = shell.NewBoard(Board::rateMe);
  auto& rateMe = board.Root().Add<RateMeController>();
  rateMe.ENABLE_RATE_ME = true;
  rateMe.FIRST_RATE_ME_POPUP_ATTEMPT = 12;
  rateMe.RATE_ME_POPUP_ATTEMPT_INTERVAL = 20;

  board.Dimmer();
  SceneObject& panel = Panel(board.Part(Centre(0, 30, 900, 960), From::down).Object());
  Ribbon(panel, "rate_title", Top(0, 0, 980, 170));

  SceneObject& stars = Group(panel, "WithStars", Top(0, 250, 740, 200));
  // The row is decoration, so all five stars are lit from the start.
  for (SceneObject* star : Stars(stars, Fill(), 5)) star->SetActive(true);
  rateMe.rateMeWithStars = {stars};
  // The heart takes the place of the star row at the same height. The controller holds the two in
  // separate lists, so they can be shown as alternatives.
  rateMe.rateMeWithoutStars = {Pulse(Icon(panel, "heart", Top(0, 250, 230, 230)).Object(), 0.12f)};

  Paragraph(panel, "rate_message", Top(0, 445, 760, 150), 56);
  TextButton(panel, "Rate", "rate", Bottom(0, 300, 620, 170)).Clicked.Add(&rateMe, &RateMeController::ButtonRateUs);
  // The back key means Later here, not Close; the two call different methods of the controller.
  AnswersBackKey(TextButton(panel, "Later", "later", Bottom(0, 118, 440, 130), tones::Blue))
      .Clicked.Add(&rateMe, &RateMeController::ButtonLater);
  IconButton(panel, "Close", "close", TopRight(10, -150, Fingertip, Fingertip + 8), tones::Red)
      .Clicked.Add(&rateMe, &RateMeController::ButtonClose);
}

void BuildWaitingBoard(Shell& shell) {
  // The binding must already be among the managers, as the pointer is used unchecked. The blocker
  // draws nothing of its own: it is a bare hit area in the popup layer.
  shell.managers.Get<QFPluginsBinding>()->blockInputForInterstitial =
      Group(shell.popups, "InputBlocker").Add<ui::HitArea>().Object();

  // The board is built straight into the popup layer, not through NewBoard as the rating board is.
  const BoardBuilder board(shell.popups, shell.boardManager, Board::waitForPM);
  board.Dimmer();
  SceneObject& middle = board.Switched("Waiting");
  Spin(Icon(middle, "spinner", Centre(0, 80, 260, 260)).Object(), -300);
  // The video icon shares the spinner's centre but is not its child, so it stays upright while the
  // spinner turns.
  Icon(middle, "video", Centre(0, 80, 100, 100));
  Caption(middle, "loading", Centre(0, -140, 800, 100), 72);
}

void BuildMessagePopup(Shell& shell) {
  SceneObject& root = Group(shell.popups, "QuestionPopup");
  auto& popup = root.Add<QuestionPopup>();
  popup.guiImageAnims = {Fade(root)};
  GuiRectAnim& slide = Slide(root, Centre(0, 30, 900, 620), From::up);
  popup.guiRectAnims = {slide};

  SceneObject& panel = Panel(slide.Object());
  popup.titleText = Literal(*Ribbon(panel, {}, Top(0, 0, 820, 170)).GetInChildren<Label>());
  popup.messageText = Literal(Paragraph(panel, {}, Fill(60, 220, 60, 110), 56));

  // Cancel is made last, so that the back key prefers it, and then moved to the left.
  SceneObject& buttons = Row(panel, Bottom(0, 120, 800, 150), 30);
  // Both holders are 370 wide, so with the gap of 30 they take 770 of the row's 800.
  popup.buttonOkContent = PopupButton(shell, buttons, "Ok", tones::Green);
  popup.buttonCancelContent = PopupButton(shell, buttons, "Cancel", tones::Red);
  popup.buttonCancelContent->SetSiblingIndex(0);
  // The label is looked up inside the holder, so each button must keep its text as the first Label
  // found there.
  popup.okText = Literal(*popup.buttonOkContent->GetInChildren<Label>());
  popup.cancelText = Literal(*popup.buttonCancelContent->GetInChildren<Label>());
}

}  // namespace content
