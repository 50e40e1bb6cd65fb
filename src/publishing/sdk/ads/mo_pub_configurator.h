#pragma once

#include "publishing/sdk/partners/mo_pub.h"

namespace Tarvel::Quickfire {

/// Builds the mediation kit's configuration from the SDK's parameters.
struct MoPubConfigurator {
  /// A network takes part only when all of its parameters are set.
  static Partners::MoPub::SdkConfiguration GetConfiguration(const std::string& adUnitId);
};

}  // namespace Tarvel::Quickfire
