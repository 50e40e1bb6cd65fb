/*
 * Answers two calls about the privacy popup: one stores whether the game is to pause, the other
 * opens the overlay and arranges for a message when it closes. Both handlers share one
 * PrivacyPopup and keep it alive, so a configure call acts on the shows that follow it.
 */
#include "desktop/plugins/overlays/privacy_overlay.h"
#include "desktop/plugins/stand_ins.h"
#include "engine/scene/messages.h"

namespace desktop {
namespace {

using Arguments = PluginObject::Arguments;

struct PrivacyPopup {
  bool pausesGame = true;
  engine::Ref<ModalOverlay> overlay;

  void Show(Arguments arguments) {
    // Whoever asks while it is open hears of the same close.
    if (overlay && overlay->IsOpen()) return;
    const auto text = [&](size_t index) { return arguments.at(index).AsText(); };
    // The links' labels and addresses are not side by side: arguments 2 and 3 are the labels, 4 is
    // the accept text, and 5 and 6 are the addresses.
    const PrivacyNotice notice{.title = text(0),
                               .body = text(1),
                               .terms = {text(2), text(5)},
                               .policy = {text(3), text(6)},
                               .accept = text(4)};
    overlay = ShowPrivacyOverlay(notice, pausesGame);
    // Reached once for each overlay opened, as a call during an open one has returned above, so
    // one close posts one message.
    overlay->Closed.AddPermanent([] { engine::Messages::Post("core_default_pp_tos_view", "NativePopupClosed", ""); });
  }
};

}  // namespace

void AddPrivacyPopup(DesktopBridge& bridge) {
  const auto popup = std::make_shared<PrivacyPopup>();
  bridge.Class("com.tarvel.privacy.PrivacyPopup")
      .On("ConfigureTosAndPrivacyPolicyPopup",
          [popup](Arguments arguments) { popup->pausesGame = arguments.at(0).AsBool(); })
      .On("ShowTosAndPrivacyPolicyPopup", [popup](Arguments arguments) { popup->Show(arguments); });
}

}  // namespace desktop
