#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tarvel::Quickfire {

/// Receives the analytics plugin's identifier of this install.
class FirebaseManager : public engine::Component {
 public:
  /// Empty until the plugin has answered.
  static const std::string& AppInstanceId() { return appInstanceId; }

 private:
  void OnNativeMessage(std::string_view method, const std::string& text) override {
    if (method == "AppInstanceIdReceived") appInstanceId = text;
  }

  static inline std::string appInstanceId;
};

}  // namespace Tarvel::Quickfire
