/*
 * Runs a queue of downloads with a limited number of slots. A request stays in the map for good,
 * while the queue holds only pointers to those not yet started. Both a new request and a finished
 * download, good or bad, call BeginNextDownload, which starts one more at most.
 */
#include "crosspromo/units/assets_download_manager.h"

#include "crosspromo/units/waterfall.h"
#include "framework/assets/i_assets_service.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"

namespace Halvory::CrossPromo {
namespace {

constexpr uint32_t ResourceVersion = 1;

}  // namespace

void AssetsDownloadManager::QueueAssetDownload(const std::string& remoteUrl, bool isContent,
                                               std::shared_ptr<WaterfallElement> element, int priority) {
  // Map nodes do not move when others are inserted, so the pointers in the queue stay valid.
  const auto [entry, isNew] = requests.try_emplace(remoteUrl);
  AssetRequest& request = entry->second;
  request.elements.push_back({std::move(element), isContent});
  if (isNew) {
    request.remoteUrl = remoteUrl;
    request.priority = priority;
    queue.push_back(&request);
  } else if (request.localUrl.empty()) {
    // Halving puts a repeated file ahead of others: waiting at 2 and asked for again at 4, it goes
    // to 1. Once the download has started, the new value has no effect.
    request.priority = std::min<float>(request.priority, priority) / 2;
  } else {
    Deliver(request);
  }
  BeginNextDownload();
}

void AssetsDownloadManager::Deliver(AssetRequest& request) {
  // Taking the list out serves each waiter once and lets go of its element.
  for (const auto& [element, isContent] : std::exchange(request.elements, {})) {
    (isContent ? element->localContentAssetUrl : element->localHostAssetUrl) = request.localUrl;
  }
}

void AssetsDownloadManager::BeginNextDownload() {
  if (activeDownloads >= MaximumActiveDownloads || queue.empty()) return;
  // Among equal priorities min_element picks the first, which keeps the order of asking.
  const auto next = std::ranges::min_element(queue, {}, &AssetRequest::priority);
  const std::string url = (*next)->remoteUrl;
  queue.erase(next);
  ++activeDownloads;

  const engine::Ref<AssetsDownloadManager> self = this;
  Core::GetService<Assets::IAssetsService>()->DownloadTemporaryResource(
      url, ResourceVersion,
      {
          .success =
              [self](const auto* file) {
                if (self) self->HandleSuccess(file->FileUrl(), file->DestinationPath());
              },
          .failure =
              [self, url](const auto*) {
                if (self) self->HandleFailure(url);
              },
      });
}

void AssetsDownloadManager::HandleSuccess(const std::string& remoteUrl, const std::string& localUrl) {
  Log::InfoFormat("[CP] Received asset {0} {1}", remoteUrl, localUrl);
  // The lookup works only if the service reports the same address that was queued.
  if (const auto request = requests.find(remoteUrl); request != requests.end()) {
    request->second.localUrl = localUrl;
    Deliver(request->second);
  } else {
    Log::WarningFormat("[CP] Could not find matching request for url {0}", remoteUrl);
  }
  // The slot must be given back before the next start, or a full house would stay full.
  --activeDownloads;
  BeginNextDownload();
}

void AssetsDownloadManager::HandleFailure(const std::string& remoteUrl) {
  --activeDownloads;
  Log::ErrorFormat("[CP] Could not download asset {0}", remoteUrl);
  BeginNextDownload();
}

}  // namespace Halvory::CrossPromo
