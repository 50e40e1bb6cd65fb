/*
 * Gives each download code an English message, or nullopt for a number it doesn't know, and sorts
 * HTTP statuses into those codes for FileDownloadRequest.
 */
#include "framework/web/file_downloader_status_code.h"

namespace Halvory::Web {

std::optional<std::string_view> FileDownloaderStatusCode::GetMessage(int statusCode) {
  switch (statusCode) {
    case Success:
      return "File has been successfully downloaded.";
    case UnknownError:
      return "Unknown file downloading error.";
    case Timeout:
      return "Request timed out.";
    case FileSaveFailed:
      return "Unknown error while saving file on disk.";
    case NoSpaceOnDisk:
      return "Not enough space on disk to save file.";
    case FileAlreadyExist:
      return "Destination target file exists. Set OverwriteIfExists to true, if you want to enable file overwrites";
    case BadWebRequest:
      return "Invalid web request.";
    case WebRequestCanceled:
      return "Web request has been cancelled.";
    case ServerError:
      return "Unknown server error.";
    default:
      return std::nullopt;
  }
}

int FileDownloaderStatusCode::AnalyzeHttpStatusCode(int httpStatus) {
  // Division leaves the leading digit: 204 gives 2 and Success, 503 gives 5 and ServerError.
  // Everything else, such as 301, 404 or 0, becomes BadWebRequest.
  const int statusClass = httpStatus / 100;
  return statusClass == 2 ? Success : statusClass == 5 ? ServerError : BadWebRequest;
}

}  // namespace Halvory::Web
