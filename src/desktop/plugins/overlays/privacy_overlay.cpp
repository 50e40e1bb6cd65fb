/*
 * Builds the privacy dialog from the notice's texts: a dimmed background, a card with a shield,
 * two link buttons and an accept button. The links open an address and leave the dialog up, while
 * Accept closes it. The caller gets the overlay back and can listen to its Closed event.
 */
#include "desktop/plugins/overlays/privacy_overlay.h"

#include "desktop/plugins/overlays/overlay_parts.h"
#include "engine/platform/links.h"

namespace desktop {
namespace {

using namespace overlay;
using engine::colors::White;

constexpr float RowWidth = 780;

void AddLink(SceneObject& card, const char* name, const PrivacyNotice::Link& link, float height) {
  auto& face = AddPicture(card, "round_24", Placement::At(Bottom, {0, height}, {RowWidth, 120}), Color::Hex(0xeaf1fe));
  AddText(face.Object(), link.label, Placement::Fill(24, 12, 24, 12), 44, Accent, true);
  // The address is copied, since the notice may be gone by the time of a tap.
  MakeButton(face, name, [url = link.url] { engine::OpenUrl(url); });
}

}  // namespace

ModalOverlay& ShowPrivacyOverlay(const PrivacyNotice& notice, bool pausesGame) {
  ModalOverlay& modal = ModalOverlay::Open("PrivacyPopup", pausesGame);
  SceneObject& root = modal.Object();
  AddPicture(root, "", Placement::Fill(), Ink.WithAlpha(0.72f));
  // The card's shadow, 16 units larger each way and 14 lower; it is added before the card so as to
  // lie under it.
  AddPicture(root, "round_48", Placement::At(Centre, {0, -54}, {916, 1086}), Ink.WithAlpha(0.35f));
  SceneObject& card = AddPicture(root, "round_48", Placement::At(Centre, {0, -40}, {900, 1070})).Object();

  SceneObject& rim = AddPicture(card, "disc", Placement::At(Top, {0, 0}, Vec2(250))).Object();
  AddPicture(rim, "disc", Placement::Fill(14), Accent);
  AddPicture(rim, "shield", Placement::Fill(52));

  AddText(card, notice.title, Placement::At(Top, {0, -195}, {RowWidth, 110}), 68, Ink, true);
  AddText(card, notice.body, Placement::At(Top, {0, -375}, {RowWidth, 230}), 44, Muted);
  AddLink(card, "TermsOfService", notice.terms, 460);
  // Rows 120 high and set 140 apart leave a gap of 20.
  AddLink(card, "PrivacyPolicy", notice.policy, 320);

  auto& accept = AddPicture(card, "round_48", Placement::At(Bottom, {0, 135}, {RowWidth, 150}), Accent);
  accept.lowerTint = Color::Hex(0xc8d4ff);
  AddText(accept.Object(), notice.accept, Placement::Fill(32, 16, 32, 16), 56, White, true);
  // closesOnBack keeps its default of false, so the Back key does not dismiss the dialog unless
  // the caller turns it on.
  MakeButton(accept, "Accept", [&modal] { modal.Close(); });
  return modal;
}

}  // namespace desktop
