/*
 * Specialises the shared waterfall logic for a unit that needs a single file for each creative.
 */
#pragma once

#include "crosspromo/units/waterfall_controller.h"

namespace Halvory::CrossPromo {

/// Hands out the video squares.
class EmbeddedSquareController : public WaterfallController {
 public:
  // Without a host requirement the host address is blanked, so it is never downloaded or waited
  // for.
  explicit EmbeddedSquareController(CrossPromoService& service)
      : WaterfallController(service, "[CP] Finished setting waterfalls data for Embedded Square", {.host = false}) {}

  void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) override;

 private:
  std::shared_ptr<IAd> CreateAd(const WaterfallElement& element, DisplayedAdInfo info) override;
};

}  // namespace Halvory::CrossPromo
