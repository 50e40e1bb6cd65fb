/*
 * Gives the texts for asset status codes and translates the downloader's codes into them. Both are
 * plain switches without state, so a new code needs its own case or it falls to the default.
 */
#include "framework/assets/assets_request_status_code.h"

#include "framework/web/file_downloader_status_code.h"

namespace Halvory::Assets {

// The views point at string literals and stay valid for the whole run. A code that is not listed,
// such as 404, gives no value, so callers may dereference the result only for a code that has a
// case here.
std::optional<std::string_view> AssetsRequestStatusCode::GetMessage(int statusCode) {
  switch (statusCode) {
    case Success:
      return "Loading the resource has loaded successfully.";
    case UnknownError:
      return "Unknown assets request error.";
    case ResourceSaveFailed:
      return "Unknown error while saving the resource on disk.";
    case NoSpaceOnDisk:
      return "Not enough space on disk to save the resource.";
    case ResourceLoadFailed:
      return "Unknown error while loading the resource to memory.";
    case BadWebRequest:
      return "Invalid web request. Check settings of the resource variant in the config.";
    case WebRequestCanceled:
      return "Web request has been cancelled.";
    case AlreadyDownloading:
      return "Already downloading the assets resource by another request.";
    case ClientClosedRequest:
      return "Client closed the request.";
    case ServerError:
      return "Unknown server error.";
    default:
      return std::nullopt;
  }
}

int AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(int downloadStatus) {
  using Download = Web::FileDownloaderStatusCode;
  switch (downloadStatus) {
    case Download::Success:
      return Success;
    case Download::FileSaveFailed:
    // Both ways of failing to put the file in place are reported as one status, 100, so the caller
    // cannot tell them apart.
    case Download::FileAlreadyExist:
      return ResourceSaveFailed;
    case Download::NoSpaceOnDisk:
      return NoSpaceOnDisk;
    case Download::BadWebRequest:
      return BadWebRequest;
    case Download::WebRequestCanceled:
      return WebRequestCanceled;
    case Download::ServerError:
      return ServerError;
    // A downloader code without a case counts as an unknown error and never as a success.
    default:
      return UnknownError;
  }
}

}  // namespace Halvory::Assets
