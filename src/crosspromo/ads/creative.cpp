/*
 * Guards creatives against use after their end and passes their clicks, impressions and failures
 * to the service, dropping a report when there is no service.
 */
#include "crosspromo/ads/creative.h"

#include <utility>

#include "crosspromo/cross_promo_service.h"
#include "framework/core/core.h"
#include "framework/utility/exceptions.h"

namespace Halvory::CrossPromo {

bool Creative::MayBeUsed() const {
  if (!isDestroyed) return true;
  Exceptions::Throw(
      InvalidOperationError("This ad is disposed and should no longer be used. Request new ad through the service."));
  return false;
}

void Creative::ReportClick() const {
  if (auto* service = Core::GetService<CrossPromoService>()) service->ExecuteClick(unit, Info());
}

void Creative::ReportImpression() const {
  // The last argument turns false once a failure has passed the placement on, so one creative does
  // not use up two turns.
  if (auto* service = Core::GetService<CrossPromoService>()) service->ExecuteImpression(unit, Info(), !turnGivenUp);
}

void Creative::ReportShowFailed() {
  if (std::exchange(turnGivenUp, true)) return;
  if (auto* service = Core::GetService<CrossPromoService>()) service->PassOverFailedAd(unit, Info());
}

}  // namespace Halvory::CrossPromo
