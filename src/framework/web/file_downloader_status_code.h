/*
 * Defines the codes with which a file download ends, and the functions that describe them and
 * derive them from HTTP statuses.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Halvory::Web {

/// How a file download ended.
struct FileDownloaderStatusCode {
  static constexpr int Success = 0;
  static constexpr int UnknownError = 1;
  static constexpr int Timeout = 2;
  static constexpr int FileSaveFailed = 100;
  static constexpr int NoSpaceOnDisk = 101;
  static constexpr int FileAlreadyExist = 102;
  static constexpr int BadWebRequest = 400;
  // Means a cancelled transfer, not HTTP's 401, which AnalyzeHttpStatusCode turns into
  // BadWebRequest.
  static constexpr int WebRequestCanceled = 401;
  static constexpr int ServerError = 500;

  static std::optional<std::string_view> GetMessage(int statusCode);
  static int AnalyzeHttpStatusCode(int httpStatus);
};

}  // namespace Halvory::Web
