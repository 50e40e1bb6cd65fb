#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Halvory::CrossPromo {

class CrossPromoService;

/// One creative of a waterfall.
struct WaterfallElement {
  /// The promoted app's package and name.
  std::string internalIdentifier, name;
  std::string remoteHostAssetUrl, remoteContentAssetUrl;
  std::string impressionUrl, clickUrl;
  std::string creationId, mediaType;
  /// Empty until the file has been downloaded.
  std::string localContentAssetUrl = {}, localHostAssetUrl = {};
};

/// The files without which a creative cannot be shown.
struct RequiredFiles {
  bool host = false;
  bool content = true;
};

/// The creatives of one placement, offered in turn. One that missed its turn for want of its files comes first as soon
/// as they arrive. It may be filled on any thread, and then belongs to the main one.
class Waterfall {
 public:
  Waterfall(std::string placementId, CrossPromoService& service)
      : placementId(std::move(placementId)), service(service) {}

  void Add(WaterfallElement element) { queue.push_back(std::make_shared<WaterfallElement>(std::move(element))); }
  void StartDownloadingAssets() const;

  /// Null when none is ready. It stays the same until `AdvanceQueue`, unless it is one that had missed its turn.
  const WaterfallElement* GetNextWaterfallElement(RequiredFiles required);
  /// Makes that same choice, with the same effects.
  bool IsNextAdAvailable(RequiredFiles required) { return GetNextWaterfallElement(required) != nullptr; }
  void AdvanceQueue() { ++queueProgress; }

 private:
  enum class Readiness { Ready, AwaitsFiles, Unusable };

  Readiness Test(const WaterfallElement& element, RequiredFiles required) const;

  std::string placementId;
  CrossPromoService& service;
  std::vector<std::shared_ptr<WaterfallElement>> queue;
  size_t queueProgress = 0;
  std::vector<size_t> notReadyElements;
};

}  // namespace Halvory::CrossPromo
