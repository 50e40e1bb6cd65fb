/*
 * Moves a request from downloading through loading to its end. Success, failure and cancelling
 * meet in Finish, and the first result stands, because later progress, success and failure calls
 * return early once isDone is set.
 */
#include "framework/assets/asset_request.h"

#include "framework/assets/assets_request_status_code.h"
#include "framework/logging/log.h"

namespace Halvory::Assets {

using Status = AssetsRequestStatusCode;

void AssetRequest::CancelDownload() {
  if (state != AssetRequestState::Downloading) {
    return Log::Warning("Cannot cancel request which is currently not downloading file.");
  }
  if (const auto download = fileDownloadRequest.lock()) download->CancelDownload();
  statusCode = Status::ClientClosedRequest;
  error = *Status::GetMessage(statusCode);
  Finish();
}

void AssetRequest::BeginDownload(std::shared_ptr<IAssetFileDownloadRequest> download) {
  // Kept weakly, since the callbacks that the service hands to a download hold the request, and a
  // strong link back would form a cycle.
  fileDownloadRequest = download;
  state = AssetRequestState::Downloading;
}

void AssetRequest::SetProgress(float value) {
  if (isDone) return;
  progress = value;
  RaiseProgressUpdated();
}

void AssetRequest::Succeed() {
  if (isDone) return;
  isSuccessful = true;
  Log::Info("Asset request has been completed.");
  Finish();
}

void AssetRequest::Fail(int status, std::string message) {
  if (isDone) return;
  // Without a message the given status is dropped too: Fail(200, "") ends with UnknownError, which
  // is 1.
  if (message.empty()) {
    statusCode = Status::UnknownError;
    error = "Unknown texture request error.";
    Log::Error("Asset request finished with an unknown error.");
  } else {
    statusCode = status;
    error = std::move(message);
    Log::ErrorFormat("Asset request finished with an error: \"{0}\".", error);
  }
  Finish();
}

// All fields are final before the events go out, so handlers can read the outcome. Progress
// becomes 1 on failure as well.
void AssetRequest::Finish() {
  progress = 1;
  state = AssetRequestState::Idle;
  isDone = true;
  RaiseProgressUpdated();
  RaiseFinished();
}

}  // namespace Halvory::Assets
