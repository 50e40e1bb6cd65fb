/*
 * Shows the native terms and privacy popup and grants what was asked for once it is closed. Show
 * is a coroutine: it opens the popup with texts from the config, then waits on a task that the
 * receiver of native messages completes. The isPending flag spans that wait and turns away a
 * second call on the same view.
 */
#include "consent/views/privacy_policy_view.h"

#include "consent/views/privacy_policy_view_config_node.h"
#include "consent/views/privacy_policy_view_controller.h"
#include "engine/platform/native_bridge.h"
#include "framework/config/config.h"
#include "framework/core/core.h"
#include "framework/native/native_proxy_utility.h"
#include "localization/i_localization_service.h"

namespace Halvory::Privacy {
namespace {

using Native::NativeProxyUtility;

/// The translation of the text taken as a key, or else the text.
std::string Translated(const std::string& text) {
  auto* localization = Core::GetService<Localization::ILocalizationService>();
  std::string translation;
  // Without a localization service, or when the key is unknown, the text itself is shown, so plain
  // sentences work in the config as well as keys.
  return localization && localization->TryGetString(text, translation) ? translation : text;
}

void OpenPopup() {
  const auto config = Core::Config().GetDeserializedPropertyTree<PrivacyPolicyViewConfigNode>();
  const engine::NativeValue popup = engine::Native::Class("com.tarvel.privacy.PrivacyPopup");
  popup.Call("ConfigureTosAndPrivacyPolicyPopup", {config->pauseGameWhenDisplayingPopup});
  // The arguments go by position: terms come before privacy, for labels and addresses alike. The
  // addresses are passed on untranslated.
  popup.Call("ShowTosAndPrivacyPolicyPopup",
             {Translated(config->popupTitle), Translated(config->popupContent),
              Translated(config->termsOfServiceButtonLabel), Translated(config->privacyPolicyButtonLabel),
              Translated(config->acknowledgeButtonLabel), config->termsOfServiceUrl, config->privacyPolicyUrl});
}

/// The receiver owns the wait, so a popup that is never closed takes its flow with it.
Task<> PopupClosed() {
  const TaskCompletionSource<> closed;
  auto& receiver =
      NativeProxyUtility::GetOrAddNativeProxy<PrivacyPolicyViewController>(PrivacyPolicyView::ProxyObjectName);
  // The handler holds a copy of the source, so the wait outlasts this function. Removing the
  // receiver lets the next showing start with a new one; if it stayed, handlers would pile up on
  // it.
  receiver.PopupClosed.Add(&receiver, [closed] {
    NativeProxyUtility::RemoveNativeProxy<PrivacyPolicyViewController>(PrivacyPolicyView::ProxyObjectName);
    closed.SetResult();
  });
  return closed.GetTask();
}

}  // namespace

ConsentType PrivacyPolicyView::SupportedConsentTypes() const {
  using enum ConsentType;
  // The types are flags joined into one value, so a single popup covers all four.
  return PrivacyPolicy | Analytics | Profiling | Over16YearsOld;
}

Task<ConsentViewResult> PrivacyPolicyView::Show(ConsentStatuses consentsStatuses) {
  if (isPending) co_return ConsentViewResult("Can't show multiple consent screens at once");
  OpenPopup();
  isPending = true;
  // Control goes back to the caller here, which is when another Show can arrive and meet the flag.
  co_await PopupClosed();
  isPending = false;

  // The list is this coroutine's own copy. Earlier statuses are overwritten, so a Denied also
  // becomes Granted.
  for (auto& [type, status] : consentsStatuses) status = ConsentStatus::Granted;
  co_return ConsentViewResult(consentsStatuses);
}

}  // namespace Halvory::Privacy
