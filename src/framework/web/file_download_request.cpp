/*
 * Downloads an address into a file piece by piece and announces the end through events.
 * StartDownload gives the HTTP client three callbacks that share ownership of the request: Store
 * writes the pieces, ReportProgress publishes the percentage, and Complete closes the file and
 * picks the outcome. Disk errors are kept in storeError and take precedence over the transfer's
 * own outcome. Success and failure both pass through Finish, which sets completed before it raises
 * events, because the getters hold back their results until then.
 */
#include "framework/web/file_download_request.h"

#include <cerrno>
#include <filesystem>

#include "framework/utility/format.h"
#include "framework/web/event_delivery.h"

namespace Halvory::Web {
namespace {

using Status = FileDownloaderStatusCode;
using Utility::FileUtility;

constexpr int DefaultTimeoutMs = 60000;

}  // namespace

std::shared_ptr<FileDownloadRequest> FileDownloadRequest::Create(std::string fileUrl,
                                                                 const std::string& destinationPath,
                                                                 TargetDirectory directory, int timeout) {
  return std::shared_ptr<FileDownloadRequest>(new FileDownloadRequest(
      std::move(fileUrl), FileUtility::GetGlobalPathToFile(destinationPath, directory), timeout));
}

std::shared_ptr<FileDownloadRequest> FileDownloadRequest::Create(const std::string& fileUrl, TargetDirectory directory,
                                                                 int timeout) {
  // Without a slash, npos + 1 is 0 and the whole address becomes the name.
  return Create(fileUrl, fileUrl.substr(fileUrl.rfind('/') + 1), directory, timeout);
}

FileDownloadRequest::FileDownloadRequest(std::string fileUrl, std::string destinationPath, int timeout)
    : fileUrl(std::move(fileUrl)),
      destinationPath(std::move(destinationPath)),
      timeout(timeout >= 1 ? timeout : DefaultTimeoutMs) {}

// Closes a file that is still open because Complete never ran.
FileDownloadRequest::~FileDownloadRequest() { CloseFile(); }

void FileDownloadRequest::StartDownload() {
  if (!OverwriteIfExists && FileUtility::FileExists(destinationPath, TargetDirectory::Global)) {
    return FailRequest(Format("Destination target file ({0}) exists. Set OverwriteIfExists to true, if you want to "
                              "enable file overwrites.",
                              destinationPath),
                       Status::FileAlreadyExist);
  }
  const auto self = shared_from_this();
  try {
    FileUtility::CreateParentDirectory(destinationPath);
    transfer = engine::StartHttp({
        .url = fileUrl,
        .timeoutMs = 0,
        .stallTimeoutMs = timeout,
        .maxBodyBytes = MaximumBytes,
        .onBody = [self](std::string_view piece) { return self->Store(piece); },
        .onProgress = [self](int64_t received, int64_t total) { self->ReportProgress(received, total); },
        .onDone = [self](engine::HttpResponse answer) { self->Complete(std::move(answer)); },
    });
  } catch (const IoError& failure) {
    // Once completed is set, an outcome has been announced. Failing again would raise the events
    // twice, so the exception goes to the caller instead.
    if (completed) throw;
    FailRequest(Format("Unhandled IO exception during file download.\n{0} ", failure), Status::FileSaveFailed);
  } catch (const std::exception& failure) {
    if (completed) throw;
    FailRequest(Format("Unhandled exception during file download.\n{0} ", failure), Status::FileSaveFailed);
  }
}

void FileDownloadRequest::CancelDownload() { engine::CancelHttp(transfer); }

std::optional<std::string> FileDownloadRequest::GetResponseHeader(std::string_view name) const {
  return completed ? response.Header(name) : std::nullopt;
}

bool FileDownloadRequest::Store(std::string_view piece) {
  // Opened only now, so that an answer with an error leaves an earlier file alone.
  if (!file) {
    // The directory was empty until now, so it may have been tidied away.
    std::error_code ignored;
    // An error here needs no handling of its own: without the directory fopen fails too, and its
    // errno is kept.
    std::filesystem::create_directories(std::filesystem::path(destinationPath).parent_path(), ignored);
    // Opening empties an earlier file. The e keeps the descriptor from being inherited by programs
    // that this process executes.
    file = std::fopen(destinationPath.c_str(), "wbe");
  }
  if (!file || std::fwrite(piece.data(), 1, piece.size(), file) != piece.size()) storeError = errno;
  return storeError == 0;
}

void FileDownloadRequest::CloseFile() {
  // The member is cleared first, so a second call, such as the destructor's, does nothing. Closing
  // flushes buffered data and can therefore be the step that finds the disk full; an earlier error
  // is kept.
  if (file && std::fclose(std::exchange(file, nullptr)) != 0 && storeError == 0) storeError = errno;
}

void FileDownloadRequest::ReportProgress(int64_t received, int64_t total) {
  // Integer division rounds down to whole percent: 1234 of 5000 bytes gives 24 and thus 0.24. An
  // unknown total counts as 0, and more bytes than announced stop at 1.
  const float progress = total > 0 ? std::min<int64_t>(received * 100 / total, 100) / 100.f : 0;
  // Pieces that don't move the percentage raise no events.
  if (downloadProgress.exchange(progress) == progress) return;
  const auto self = shared_from_this();
  Deliver(DispatchEventsInMainThread, [self] { self->DownloadProgressChanged.Raise(); });
  Deliver(DispatchEventsInMainThread, [self, progress] { self->DownloadProgressChangedTo.Raise(progress); });
}

void FileDownloadRequest::Complete(engine::HttpResponse answer) {
  using engine::HttpOutcome;
  response = std::move(answer);
  const bool arrived = response.outcome == HttpOutcome::Answered && response.HasSuccessStatus();
  // An empty body may bring no piece, so this call creates the empty file.
  if (arrived && !file) Store("");
  // Must come before the checks below, as closing can still set storeError.
  CloseFile();

  if (storeError == ENOSPC || storeError == EDQUOT) {
    FailRequest("There is no space on the disk to download the file", Status::NoSpaceOnDisk);
  } else if (storeError != 0) {
    FailRequest(
        Format("Unhandled IO exception during file download.\n{0} ", std::generic_category().message(storeError)),
        Status::FileSaveFailed);
  } else if (response.outcome == HttpOutcome::TimedOut) {
    FailRequest("Request timed out.", Status::Timeout);
  } else if (response.outcome == HttpOutcome::Cancelled) {
    FailRequest("Request has been cancelled.", Status::WebRequestCanceled);
  } else if (!arrived) {
    FailRequest(
        response.error.empty() ? Format("The server answered with status {0}.", response.status) : response.error,
        Status::AnalyzeHttpStatusCode(response.status));
  } else {
    // Brings the progress to 1 even when the total was never known; if it is there already, no
    // event is raised.
    ReportProgress(1, 1);
    Finish(&FileDownloadRequest::Succeded);
  }
}

void FileDownloadRequest::FailRequest(std::string message, int code) {
  error = std::move(message);
  // A transfer that broke off after a status of 200 would be rated as Success, which a failure
  // must not carry.
  statusCode = code == Status::Success ? Status::UnknownError : code;
  Finish(&FileDownloadRequest::Failed);
}

void FileDownloadRequest::Finish(engine::Event<> FileDownloadRequest::*outcome) {
  // Error, status and response are written before this flag, so a thread that sees it true also
  // sees them.
  completed = true;
  const auto self = shared_from_this();
  // The captured self keeps the request alive until a step queued for the main thread has run.
  Deliver(DispatchEventsInMainThread, [self, outcome] { (*self.*outcome).Raise(); });
  Deliver(DispatchEventsInMainThread, [self] { self->Executed.Raise(); });
}

}  // namespace Halvory::Web
