/*
 * Logs the size of each delivery of video squares before the shared controller builds waterfalls
 * from it, and makes the square from a chosen creative.
 */
#include "crosspromo/units/embedded_square_controller.h"

#include "crosspromo/ads/embedded_square.h"
#include "framework/logging/log.h"

namespace Halvory::CrossPromo {

void EmbeddedSquareController::SetWaterfallsData(const std::vector<WaterfallEntry>& entries) {
  Log::InfoFormat("[CP] Received waterfalls for Embedded Square. Entries: {0}", entries.size());
  WaterfallController::SetWaterfallsData(entries);
}

std::shared_ptr<IAd> EmbeddedSquareController::CreateAd(const WaterfallElement& element, DisplayedAdInfo info) {
  // Only the content file is passed on, as this unit requires no host file.
  return std::make_shared<EmbeddedSquare>(element.localContentAssetUrl, std::move(info));
}

}  // namespace Halvory::CrossPromo
