#include "game/flow/shell/back_button_handler.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/flow/board_anim.h"

namespace game {

using namespace engine;

bool BackButtonHandler::CanClick(bool checkForAlternative) const {
  std::erase_if(buttons, [](BackButtonHandler* entry) { return !entry || !entry->Object().ActiveInHierarchy(); });
  const bool interactable = canClick && button->Enabled() && button->Interactable();
  const bool topmost = buttons.empty() || buttons.back() == this;

  if (checkForAlternative) return !topmost || (interactable && Object().ActiveInHierarchy());
  if (!interactable) return false;
  if (itsAlternativeFor.empty()) return topmost;
  return std::ranges::none_of(itsAlternativeFor, [](BackButtonHandler* main) { return main && main->CanClick(true); });
}

void BackButtonHandler::OnFrame() {
  if (!IsWaitingScreen && Input::KeyPressed(Key::Back) && CanClick() && Time::RealNow() >= allowTimeClick) {
    button->Clicked.Raise();
  }
}

void BackButtonHandler::Init() {
  button = Get<ui::Button>();
  button->Clicked.Add(this, &BackButtonHandler::ButtonClicked);
  if (BoardAnim* board = Object().GetInParents<BoardAnim>()) board->ShowEvent.Add(this, &BackButtonHandler::Register);
}

void BackButtonHandler::Register() {
  if (!button) Init();
  // One that its board wakes while it is still off registers when it comes on. Registering now would put a handler
  // that hears no key on top, or leave it marked as registered after the clean-up has dropped it.
  if (canClick || !IsActiveAndEnabled()) return;
  canClick = true;
  allowTimeClick = Time::RealNow() + GuardSeconds;
  if (itsAlternativeFor.empty()) buttons.push_back(this);
}

void BackButtonHandler::Unregister() {
  canClick = false;
  std::erase(buttons, this);
}

void BackButtonHandler::ButtonClicked() {
  allowTimeClick = Time::RealNow() + GuardSeconds;
  if (unsubscribeOnClick) Unregister();
}

}  // namespace game
