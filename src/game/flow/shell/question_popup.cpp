/*
 * Runs a message through three phases: shown, sliding out, asleep. The component's enabled flag
 * marks the middle one: ShowPopup turns it off, HidePopup turns it on, and OnFrame then waits for
 * the slide to end and puts the object to sleep. The flag isShowed guards both entry points, so a
 * second show or hide has no effect.
 */
#include "game/flow/shell/question_popup.h"

#include "engine/text/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/animation/gui_image_anim.h"
#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/feedback/sfx_manager.h"

namespace game {

using namespace engine;

void QuestionPopup::OnCreate() {
  SceneSingleton::OnCreate();
  buttonOkContent->GetInChildren<ui::Button>(Include::Inactive)->Clicked.Add(this, [this] { Answer(OnOkAction); });
  buttonCancelContent->GetInChildren<ui::Button>(Include::Inactive)->Clicked.Add(this, [this] {
    Answer(OnCancelAction);
  });
  for (GuiRectAnim* anim : guiRectAnims) anim->HideImmediately();
  for (GuiImageAnim* anim : guiImageAnims) anim->HideImmediately();
  Trans().SetLocalPosition({});
}

void QuestionPopup::OnStart() {
  // A message may already have been requested before the start; sleeping then would switch it off.
  if (!isShowed) Sleep();
}

void QuestionPopup::ShowPopup(const std::string& title, const std::string& message, const std::string& ok,
                              const std::string& cancel, Action onOk, Action onCancel) {
  if (isShowed) return;
  // Stops the watch in OnFrame, which could otherwise put the object to sleep when a new message
  // comes during the slide out.
  SetEnabled(false);
  Object().SetActive(true);
  isShowed = true;

  const auto write = [this](ui::Text& label, const std::string& text) {
    label.SetString(useUpperCase ? Culture::Current().ToUpper(text) : text);
  };
  write(*titleText, title);
  write(*messageText, message);
  write(*okText, ok);
  write(*cancelText, cancel);
  OnOkAction = std::move(onOk);
  OnCancelAction = std::move(onCancel);
  // The callback decides, not the text: a cancel label without an action shows no button.
  buttonCancelContent->SetActive(OnCancelAction != nullptr);

  for (GuiRectAnim* anim : guiRectAnims) anim->Show();
  for (GuiImageAnim* anim : guiImageAnims) anim->Show();
  SfxManager::Instance()->PlaySound(ClipType::buttonSlide);
}

void QuestionPopup::HidePopup() {
  if (!std::exchange(isShowed, false)) return;
  for (GuiRectAnim* anim : guiRectAnims) anim->Hide();
  for (GuiImageAnim* anim : guiImageAnims) anim->Hide();
  OnOkAction = OnCancelAction = {};
  SetEnabled(true);
}

void QuestionPopup::OnFrame() {
  // The first rect animation that has finished ends the wait; image animations are not asked.
  if (std::ranges::any_of(guiRectAnims, [](GuiRectAnim* anim) { return anim->show || !anim->IsAnimating(); })) Sleep();
}

// The action is taken by value because HidePopup empties the stored ones, and the action may
// itself call HidePopup while it runs.
void QuestionPopup::Answer(Action action) {
  if (action) action();
  HidePopup();
  SfxManager::Instance()->PlaySound(ClipType::buttonDown);
}

void QuestionPopup::Sleep() {
  SetEnabled(false);
  Object().SetActive(false);
}

}  // namespace game
