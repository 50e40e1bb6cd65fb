/*
 * Keeps the stack of open overlays and derives from it whether input is captured and whether time
 * runs. OnEnable and OnDisable keep the list and the pause count in step, so each overlay must
 * pass through both.
 */
#include "desktop/plugins/overlays/modal_overlay.h"

#include "desktop/plugins/overlays/overlay_parts.h"
#include "engine/input/input.h"

namespace desktop {
namespace {

using engine::Input;

/// Bottom first.
std::vector<const ModalOverlay*> openOverlays;
int pausingOverlays = 0;

}  // namespace

ModalOverlay& ModalOverlay::Open(std::string name, bool pausesGame) {
  // With one overlay open, the next gets 0 + 1 + 1 = 2, above both the banners and the first
  // overlay.
  const int order = overlay::BannerOrder + 1 + static_cast<int>(openOverlays.size());
  return overlay::AddCanvas(std::move(name), order).Add<ModalOverlay>(pausesGame);
}

void ModalOverlay::Close() {
  if (!IsOpen()) return;
  Closed.Raise();
  Object().SetActive(false);
  Object().Destroy();
}

void ModalOverlay::OnEnable() {
  openOverlays.push_back(this);
  Input::SetCaptured(true);
  // Counted, because a game paused by two overlays must stay paused when one of them closes.
  if (pausesGame) engine::Time::SetSuspended(++pausingOverlays > 0);
}

void ModalOverlay::OnDisable() {
  std::erase(openOverlays, this);
  Input::SetCaptured(!openOverlays.empty());
  if (pausesGame) engine::Time::SetSuspended(--pausingOverlays > 0);
}

void ModalOverlay::OnFrame() {
  if (closesOnBack && openOverlays.back() == this && Input::Raw().KeyPressed(engine::Key::Back)) Close();
}

}  // namespace desktop
