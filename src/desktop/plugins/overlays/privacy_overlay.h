#pragma once

#include <string>

#include "desktop/plugins/overlays/modal_overlay.h"

namespace desktop {

struct PrivacyNotice {
  struct Link {
    std::string label, url;
  };

  std::string title, body;
  Link terms, policy;
  std::string accept;
};

/// A dialog with the two links, which only its Accept button closes.
ModalOverlay& ShowPrivacyOverlay(const PrivacyNotice& notice, bool pausesGame);

}  // namespace desktop
