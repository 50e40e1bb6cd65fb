/*
 * Downloads one file to a partial path of its own and commits it to the cache only after a
 * successful end. An object can be started once. HandleEnd() settles the status, keeps or discards
 * the partial file, and leaves the final state and the callback to Finish().
 */
#include "framework/assets/asset_file_download_request.h"

#include "framework/assets/assets_request_status_code.h"
#include "framework/assets/cache.h"
#include "framework/logging/log.h"
#include "framework/web/file_download_request.h"

namespace Halvory::Assets {
namespace {

using Status = AssetsRequestStatusCode;

/// Keeps the files of two downloads of the same thing apart.
int downloadCount = 0;

// A failed deletion is only logged, so that the request still reaches its callback.
void Discard(const std::string& partialPath) {
  try {
    Cache::DeleteFile(partialPath, true);
  } catch (const IoError& failure) {
    Log::Warning(failure);
  }
}

}  // namespace

AssetFileDownloadRequest::AssetFileDownloadRequest(std::string url, std::string relativeSavePath, uint32_t version,
                                                   int timeout)
    : url(std::move(url)), relativeSavePath(std::move(relativeSavePath)), version(version), timeout(timeout) {
  // The parameter of the same name has been moved from, hence the member.
  if (!Cache::IsCachePath(this->relativeSavePath))
    throw ArgumentOutOfRangeError("relativeSavePath", "Outside the cache");
}

bool AssetFileDownloadRequest::IsSuccessful() const { return isDone && statusCode == Status::Success; }

std::string AssetFileDownloadRequest::DestinationPath() const { return Cache::GlobalPath(relativeSavePath); }

void AssetFileDownloadRequest::StartDownload(DownloadCallbacks callbacks) {
  if (isDone) return Log::Error("The download process has already been finalized.");
  if (std::exchange(isStarted, true)) return Log::Error("The download process has already been started");

  // The third download of "a/b" writes to "a/b.3" plus the partial extension.
  const std::string partialPath = Format("{0}.{1}{2}", relativeSavePath, ++downloadCount, Cache::PartialExtension);
  const auto request = Web::FileDownloadRequest::Create(url, partialPath, Cache::CacheTargetDirectory, timeout);
  download = request;
  request->DispatchEventsInMainThread = true;
  request->OverwriteIfExists = true;
  request->MaximumBytes = LargestFile;
  if (callbacks.progress) request->DownloadProgressChangedTo.AddPermanent(callbacks.progress);
  // The handler keeps this object alive until the end. It takes the transfer as a plain pointer,
  // since a shared one stored in the transfer's own event would keep it alive for good.
  request->Executed.AddPermanent([self = shared_from_this(), ended = request.get(), partialPath, callbacks] {
    self->HandleEnd(*ended, partialPath, callbacks);
  });
  request->StartDownload();
}

void AssetFileDownloadRequest::CancelDownload() {
  const auto request = download.lock();
  // Before the start, or once the transfer is gone, a cancel changes nothing.
  if (!request) return;
  // Set before the cancel, because HandleEnd() reads it to settle the status.
  isCancelled = true;
  request->CancelDownload();
}

void AssetFileDownloadRequest::Finish(int status, const DownloadCallbacks& callbacks) {
  // Both fields must be set before IsSuccessful() picks the callback, which may also query them.
  isDone = true;
  statusCode = status;
  if (const auto& callback = IsSuccessful() ? callbacks.success : callbacks.failure) callback(this);
}

void AssetFileDownloadRequest::HandleEnd(const Web::FileDownloadRequest& ended, const std::string& partialPath,
                                         const DownloadCallbacks& callbacks) {
  int status = Status::AnalyzeFileDownloaderStatusCode(ended.StatusCode());
  error = ended.Error();
  if (isCancelled) {
    // Also when the file had arrived and only the news of that was still on its way.
    status = Status::WebRequestCanceled;
    error = "Request has been cancelled.";
  }
  try {
    if (status == Status::Success) Keep(ended, partialPath);
  } catch (const IoError& failure) {
    Log::ErrorFormat("Could not create meta file for asset '{0}' in version '{1}'. The file might be corrupted.",
                     relativeSavePath, version);
    // Turns the success into a failure, so that the lines below discard the partial file and call
    // the failure callback.
    status = Status::ResourceSaveFailed;
    error = failure.what();
  }
  if (status != Status::Success) Discard(partialPath);
  Finish(status, callbacks);
}

void AssetFileDownloadRequest::Keep(const Web::FileDownloadRequest& ended, const std::string& partialPath) {
  const auto mimeType = ended.GetResponseHeader("Content-Type");
  const CachedFile file{relativeSavePath, {version, mimeType, AssetMetadata::ExtensionFor(mimeType)}};
  Cache::Commit(partialPath, file);
  // Comes after the commit, so a commit that throws leaves the path as it was. From here on
  // DestinationPath() names the stored data file.
  relativeSavePath = file.DataPath();
}

}  // namespace Halvory::Assets
