/*
 * Asks a yes-or-no question about one consent type and turns the pressed button into a consent
 * result. Show checks the request and the dialog first, then returns a task that stays open until
 * the dialog's callback passes a button number through Answer. Failures come back as results that
 * carry an error text.
 */
#include "consent/views/custom_advertising_identifier_consent_view.h"

#include "framework/core/core.h"
#include "framework/core/ui_service.h"
#include "framework/logging/log.h"
#include "localization/message_dialog_content.h"

namespace Halvory::Privacy {
namespace {

using UI::PredefinedWindows::MessageDialogContent;

// Both the button's place in buttonsContent and the number that Answer reads, so the two uses must
// stay in step.
constexpr int YesButton = 0;
constexpr int NoButton = 1;

Task<ConsentViewResult> Refusal(const std::string& error) {
  Log::Error(error);
  // The task is already complete, so whoever awaits it gets the error without a dialog.
  return Task<ConsentViewResult>::FromResult(ConsentViewResult(error));
}

MessageDialogContent Question(ConsentStatus status) {
  const std::string statusText = Format("({0}, {1})", ConsentType::AdvertisingIdentifier, status);
  MessageDialogContent content;
  content.titleContent.SetRawString("IDFA Consent");
  content.textContent.SetRawString(
      Format("Current idfa consent status is '{0}'. Do you allow use of IDFA by this app?", statusText));
  content.buttonsContent.resize(2);
  content.buttonsContent[YesButton].SetRawString("Yes");
  content.buttonsContent[NoButton].SetRawString("No");
  content.buttonToPressWhenHiding = NoButton;
  return content;
}

ConsentViewResult Answer(int button) {
  // 0 gives Granted and 1 gives Denied; another number, such as 2, gives an error and no status.
  if (button != YesButton && button != NoButton) return ConsentViewResult("Invalid response to idfa message dialog");
  const ConsentStatus status = button == YesButton ? ConsentStatus::Granted : ConsentStatus::Denied;
  return ConsentViewResult(ConsentStatuses{{ConsentType::AdvertisingIdentifier, status}});
}

}  // namespace

Task<ConsentViewResult> CustomAdvertisingIdentifierConsentView::Show(ConsentStatuses consentsStatuses) {
  // The size is tested first because front() on an empty list is undefined.
  if (consentsStatuses.size() != 1 || consentsStatuses.front().first != ConsentType::AdvertisingIdentifier) {
    return Refusal("IdfaConsentView can only handle advertising identifier consent. Check your consent config node.");
  }
  auto* dialog = Core::UI() ? Core::UI()->GetWindow<UI::IMessageDialogWindow>() : nullptr;
  if (!dialog) return Refusal("IdfaConsentView needs a UI service with a message dialog.");

  // The callback keeps its own copy, since this local is gone by the time a button is pressed.
  const TaskCompletionSource<ConsentViewResult> answered;
  dialog->Show(Question(consentsStatuses.front().second),
               [answered](int button) { answered.SetResult(Answer(button)); });
  return answered.GetTask();
}

}  // namespace Halvory::Privacy
