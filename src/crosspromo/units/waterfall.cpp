/*
 * Chooses the creative to show next for one placement and orders the downloads that make creatives
 * showable. Downloads fill the local addresses of the shared elements, and each choice tests those
 * addresses afresh. Creatives passed over for lack of files are remembered by index and tried
 * before the regular turn.
 */
#include "crosspromo/units/waterfall.h"

#include "crosspromo/cross_promo_service.h"
#include "framework/logging/log.h"

namespace Halvory::CrossPromo {

void Waterfall::StartDownloadingAssets() const {
  Log::InfoFormat("[CP] Starting assets prewarm for placement {0}", placementId);
  AssetsDownloadManager& downloads = service.AssetsDownloadManager();
  // The position is the priority, so both files of the first creative get 0, those of the second
  // 1.
  int priority = 0;
  for (const auto& element : queue) {
    if (!element->remoteContentAssetUrl.empty())
      downloads.QueueAssetDownload(element->remoteContentAssetUrl, true, element, priority);
    if (!element->remoteHostAssetUrl.empty())
      downloads.QueueAssetDownload(element->remoteHostAssetUrl, false, element, priority);
    ++priority;
  }
}

const WaterfallElement* Waterfall::GetNextWaterfallElement(RequiredFiles required) {
  // AdvanceQueue only counts up, and the wrap to the start happens here.
  if (queueProgress >= queue.size()) queueProgress = 0;

  // The index is a copy because std::erase shifts the values it compares with. Returning at once
  // avoids walking on through the changed list.
  for (const size_t index : notReadyElements) {
    if (Test(*queue[index], required) != Readiness::Ready) continue;
    std::erase(notReadyElements, index);
    return queue[index].get();
  }

  // One lap at most: with three creatives and progress 2 it tests 2, 0 and 1. An empty queue never
  // gets to the modulo.
  for (size_t step = 0; step < queue.size(); ++step, queueProgress = (queueProgress + 1) % queue.size()) {
    if (std::ranges::count(notReadyElements, queueProgress) > 0) continue;
    const Readiness readiness = Test(*queue[queueProgress], required);
    if (readiness == Readiness::Ready) return queue[queueProgress].get();
    // Unusable creatives are not remembered, so they are tested again on a later lap.
    if (readiness == Readiness::AwaitsFiles) notReadyElements.push_back(queueProgress);
  }
  return nullptr;
}

Waterfall::Readiness Waterfall::Test(const WaterfallElement& element, RequiredFiles required) const {
  const auto lacksAny = [&](const std::string& host, const std::string& content) {
    return (required.host && host.empty()) || (required.content && content.empty());
  };
  // A required file without a remote address can never arrive, so waiting for it would be
  // pointless.
  if (lacksAny(element.remoteHostAssetUrl, element.remoteContentAssetUrl)) return Readiness::Unusable;
  const std::string& app = element.internalIdentifier;
  if (!service.CanShowAd({.bundleId = app, .numericId = app, .name = element.name})) return Readiness::Unusable;
  return lacksAny(element.localHostAssetUrl, element.localContentAssetUrl) ? Readiness::AwaitsFiles : Readiness::Ready;
}

}  // namespace Halvory::CrossPromo
