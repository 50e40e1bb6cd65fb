#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Halvory::Web {
class FileDownloadRequest;
}

namespace Halvory::Assets {

class IAssetFileDownloadRequest;

/// What a download reports, on the main thread. Each may be empty.
struct DownloadCallbacks {
  /// From 0 to 1.
  std::function<void(float)> progress = {};
  std::function<void(const IAssetFileDownloadRequest*)> success = {};
  /// The request is null when none could be made.
  std::function<void(const IAssetFileDownloadRequest*)> failure = {};
};

/// The download of one file into the cache.
class IAssetFileDownloadRequest {
 public:
  virtual ~IAssetFileDownloadRequest() = default;
  virtual bool IsDone() const = 0;
  virtual bool IsSuccessful() const = 0;
  /// An `AssetsRequestStatusCode`.
  virtual int StatusCode() const = 0;
  virtual std::string Error() const = 0;
  /// The absolute path of the file; after a success, with its extension.
  virtual std::string DestinationPath() const = 0;
  virtual std::string FileUrl() const = 0;
  virtual void StartDownload(DownloadCallbacks callbacks = {}) = 0;
  virtual void CancelDownload() = 0;
};

/// Downloads beside the cached copy and replaces that only when all has arrived. Hold it by a shared pointer.
class AssetFileDownloadRequest : public IAssetFileDownloadRequest,
                                 public std::enable_shared_from_this<AssetFileDownloadRequest> {
 public:
  /// A server that sends without end does not get to fill the disk.
  static constexpr int64_t LargestFile = int64_t{512} << 20;

  AssetFileDownloadRequest(std::string url, std::string relativeSavePath, uint32_t version, int timeout);

  bool IsDone() const override { return isDone; }
  bool IsSuccessful() const override;
  int StatusCode() const override { return statusCode; }
  std::string Error() const override { return error; }
  std::string DestinationPath() const override;
  std::string FileUrl() const override { return url; }
  void StartDownload(DownloadCallbacks callbacks = {}) override;
  void CancelDownload() override;

  /// Ends the request and calls the success or the failure callback; also for one that was never started.
  void Finish(int status, const DownloadCallbacks& callbacks);

 private:
  void HandleEnd(const Web::FileDownloadRequest& ended, const std::string& partialPath,
                 const DownloadCallbacks& callbacks);
  void Keep(const Web::FileDownloadRequest& ended, const std::string& partialPath);

  const std::string url;
  std::string relativeSavePath;
  const uint32_t version;
  const int timeout;
  std::weak_ptr<Web::FileDownloadRequest> download;
  int statusCode = 0;
  std::string error;
  bool isStarted = false;
  bool isCancelled = false;
  bool isDone = false;
};

}  // namespace Halvory::Assets
