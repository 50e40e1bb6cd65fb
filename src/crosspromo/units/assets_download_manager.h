#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace Halvory::CrossPromo {

struct WaterfallElement;

/// Downloads the creatives' files, each once in a process, a few at a time and the most urgent first, and writes their
/// paths into the elements that wait for them. A file that failed is not tried again. Main thread only.
class AssetsDownloadManager : public engine::Tracked {
 public:
  /// Lower priorities go first, equal ones in their order. Asking again for a file that waits moves it forward.
  void QueueAssetDownload(const std::string& remoteUrl, bool isContent, std::shared_ptr<WaterfallElement> element,
                          int priority);

  int MaximumActiveDownloads = 3;

 private:
  struct Waiter {
    std::shared_ptr<WaterfallElement> element;
    bool isContent;
  };
  struct AssetRequest {
    std::string remoteUrl;
    /// Empty until the download has succeeded.
    std::string localUrl;
    float priority = 0;
    std::vector<Waiter> elements;
  };

  static void Deliver(AssetRequest& request);
  void BeginNextDownload();
  void HandleSuccess(const std::string& remoteUrl, const std::string& localUrl);
  void HandleFailure(const std::string& remoteUrl);

  std::map<std::string, AssetRequest> requests;
  /// The requests that wait for a free slot, in the order in which they were first asked for.
  std::vector<AssetRequest*> queue;
  int activeDownloads = 0;
};

}  // namespace Halvory::CrossPromo
