#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tarvel::Quickfire {

/// Tells which other applications are installed.
class WhitelistMechanism : public engine::Component {
 public:
  /// Makes this the one that IsFbInstalled asks.
  void Initialize() { instance = this; }
  /// False too when the device cannot tell.
  bool HasApp(const std::string& packageName) const;
  /// Whether any of the social network's apps is there.
  static bool IsFbInstalled();

 private:
  static inline engine::Ref<WhitelistMechanism> instance;
};

}  // namespace Tarvel::Quickfire
