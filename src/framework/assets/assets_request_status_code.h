#pragma once

#include <optional>
#include <string_view>

namespace Halvory::Assets {

/// How a request for an asset ended.
struct AssetsRequestStatusCode {
  static constexpr int Success = 0;
  static constexpr int UnknownError = 1;
  static constexpr int ResourceSaveFailed = 100;
  static constexpr int NoSpaceOnDisk = 101;
  static constexpr int ResourceLoadFailed = 200;
  static constexpr int BadWebRequest = 400;
  static constexpr int WebRequestCanceled = 401;
  static constexpr int AlreadyDownloading = 402;
  static constexpr int ClientClosedRequest = 499;
  static constexpr int ServerError = 500;

  static std::optional<std::string_view> GetMessage(int statusCode);
  /// The status that a `FileDownloaderStatusCode` amounts to.
  static int AnalyzeFileDownloaderStatusCode(int downloadStatus);
};

}  // namespace Halvory::Assets
