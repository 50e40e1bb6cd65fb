#pragma once

#include <string>

#include "crosspromo/connector/wire_format.h"
#include "crosspromo/targets/targets.h"

namespace Halvory::CrossPromo::Zephy {

/// Tells the publisher's server of each creative shown, unless the player has refused analytics. The advertising
/// identifier goes along only with consent to that. A report that fails is lost.
class ZephyImpressionTarget : public IImpressionTarget, public engine::Tracked {
 public:
  int Priority() const override { return 100; }
  void Initialize() override;
  void Deinitialize() override;
  /// True as soon as the report is on its way.
  Task<bool> ExecuteImpression(AdUnit adUnit, DisplayedAdInfo adInfo) override;

 private:
  void RequestIdentifier();

  std::string idfa = DefaultIdfa;
};

}  // namespace Halvory::CrossPromo::Zephy
