/*
 * Keeps one waterfall for each placement and serves creatives from them. New data is first built
 * into a separate map, then handed to the main thread, where Install replaces the old map as a
 * whole and starts the downloads. Requests for a creative go through Find and the waterfall's own
 * choice, and the derived controller makes the ad.
 */
#include "crosspromo/units/waterfall_controller.h"

#include "framework/logging/log.h"
#include "framework/threading/thread_utility.h"
#include "framework/utility/exceptions.h"

namespace Halvory::CrossPromo {

std::shared_ptr<IAd> WaterfallController::GetAdForPlacement(const std::string& placement) {
  Waterfall* waterfall = Find(placement);
  const WaterfallElement* element = waterfall ? waterfall->GetNextWaterfallElement(required) : nullptr;
  // Null covers both an unknown placement and a waterfall with nothing ready.
  if (!element) return nullptr;
  return CreateAd(*element, {.placementIdentifier = placement,
                             .creationId = element->creationId,
                             .promotedAppId = element->internalIdentifier,
                             .promotedAppName = element->name,
                             .clickTrackingUrl = element->clickUrl,
                             .impressionTrackingUrl = element->impressionUrl,
                             .promotedMediaType = element->mediaType});
}

void WaterfallController::SetWaterfallsData(const std::vector<WaterfallEntry>& entries) {
  Waterfalls received;
  for (const WaterfallEntry& entry : entries) {
    // The first entry of a placement creates its waterfall and later ones join it in order:
    // entries for A, B, A give A two creatives and B one.
    Waterfall& waterfall = received.try_emplace(entry.targetPlacement, entry.targetPlacement, service).first->second;
    waterfall.Add({.internalIdentifier = entry.internalId,
                   .name = entry.displayName,
                   .remoteHostAssetUrl = required.host ? entry.hostAssetUrl : "",
                   .remoteContentAssetUrl = entry.contentAssetsUrl.at(WaterfallEntry::ContentKey),
                   .impressionUrl = entry.impressionUrl,
                   .clickUrl = entry.clickUrl,
                   .creationId = entry.creationId,
                   .mediaType = entry.mediaType});
  }
  // From here on everything happens on the main thread, where the asset service lives, so nothing needs a lock.
  ThreadUtility::ExecuteOnMainThread(
      [self = engine::Ref<WaterfallController>(this), received = std::move(received)]() mutable {
        // The controller may be gone by the time this runs, hence the check. The lambda is mutable
        // so that the map can be moved out.
        if (self) self->Install(std::move(received));
      });
}

bool WaterfallController::IsAdAvailableForPlacement(const std::string& placement) {
  Waterfall* waterfall = Find(placement);
  return waterfall && waterfall->IsNextAdAvailable(required);
}

void WaterfallController::AdvanceQueue(const std::string& placement) {
  if (placement.empty()) return Exceptions::Throw(ArgumentNullError("placement"));
  // An unknown placement is ignored.
  if (Waterfall* waterfall = Find(placement)) waterfall->AdvanceQueue();
}

// The pointer holds only until Install replaces the map, so callers must not keep it.
Waterfall* WaterfallController::Find(const std::string& placement) {
  const auto found = waterfalls.find(placement);
  return found == waterfalls.end() ? nullptr : &found->second;
}

void WaterfallController::Install(Waterfalls received) {
  waterfalls = std::move(received);
  for (const auto& [placement, waterfall] : waterfalls) waterfall.StartDownloadingAssets();
  Log::Info(finishedLine);
  // Set even when the new map is empty, and not reset afterwards.
  isAvailable = true;
}

}  // namespace Halvory::CrossPromo
