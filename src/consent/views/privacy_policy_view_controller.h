#pragma once

#include "engine/scene/component.h"

namespace Halvory::Privacy {

/// Hears from the native plugin that the privacy popup was closed.
class PrivacyPolicyViewController : public engine::Component {
 public:
  engine::Event<> PopupClosed;

  void OnNativeMessage(std::string_view method, const std::string&) override {
    if (method == "NativePopupClosed") PopupClosed.Raise();
  }
};

}  // namespace Halvory::Privacy
