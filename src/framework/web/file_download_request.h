#pragma once

#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/http.h"
#include "engine/scene/event.h"
#include "framework/utility/file_utility.h"
#include "framework/web/file_downloader_status_code.h"

namespace Halvory::Web {

/// One transfer from an address to a file. It ends with `Succeded` or `Failed` and then `Executed`, and keeps itself
/// alive until then. Events are delivered as `WebRequest`'s are. What a failed one leaves of the file is the caller's.
class FileDownloadRequest : public std::enable_shared_from_this<FileDownloadRequest> {
  using TargetDirectory = Utility::TargetDirectory;

 public:
  /// The download fails when nothing arrives for `timeout` milliseconds; below 1 that is a minute.
  static std::shared_ptr<FileDownloadRequest> Create(std::string fileUrl, const std::string& destinationPath,
                                                     TargetDirectory directory = TargetDirectory::Global,
                                                     int timeout = 0);
  /// The file is named after the address's last segment.
  static std::shared_ptr<FileDownloadRequest> Create(const std::string& fileUrl, TargetDirectory directory,
                                                     int timeout = 0);
  ~FileDownloadRequest();

  void StartDownload();
  void CancelDownload();

  const std::string& FileUrl() const { return fileUrl; }
  const std::string& DestinationPath() const { return destinationPath; }
  /// From 0 to 1, in whole percent.
  float DownloadProgress() const { return downloadProgress; }
  bool Completed() const { return completed; }
  /// These three are known once the download has completed.
  std::string Error() const { return completed ? error : ""; }
  int StatusCode() const { return completed ? statusCode : FileDownloaderStatusCode::Success; }
  std::optional<std::string> GetResponseHeader(std::string_view name) const;

  static inline std::atomic<bool> DispatchEventsToMainThreadByDefault = false;

  bool OverwriteIfExists = false;
  bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault;
  /// A larger file is a failure.
  int64_t MaximumBytes = INT64_MAX;

  engine::Event<> DownloadProgressChanged;
  engine::Event<float> DownloadProgressChangedTo;
  engine::Event<> Succeded;
  engine::Event<> Failed;
  engine::Event<> Executed;

 private:
  FileDownloadRequest(std::string fileUrl, std::string destinationPath, int timeout);

  bool Store(std::string_view piece);
  void CloseFile();
  void ReportProgress(int64_t received, int64_t total);
  void Complete(engine::HttpResponse answer);
  void FailRequest(std::string message, int code);
  void Finish(engine::Event<> FileDownloadRequest::*outcome);

  const std::string fileUrl;
  const std::string destinationPath;
  const int timeout;
  engine::Http::TransferId transfer = 0;
  std::FILE* file = nullptr;
  /// The errno of the first failure to store the file.
  int storeError = 0;
  std::atomic<float> downloadProgress = 0;
  std::atomic<bool> completed = false;
  std::string error;
  int statusCode = FileDownloaderStatusCode::Success;
  engine::HttpResponse response;
};

}  // namespace Halvory::Web
