#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// How a transfer ended. An answer with an error status is still `Answered`.
enum class HttpOutcome {
  Answered,
  TimedOut,
  Cancelled,
  Refused,  ///< The body was too large, or its receiver turned it down.
  Failed    ///< No connection, no trust in the server, or a broken answer.
};

struct HttpResponse {
  bool HasSuccessStatus() const { return status >= 200 && status < 300; }
  /// The first header of that name, in any letter case.
  std::optional<std::string> Header(std::string_view name) const;

  HttpOutcome outcome = HttpOutcome::Failed;
  /// Why the outcome is not `Answered`.
  std::string error;
  /// 0 when no answer began to arrive. After redirects, these are of the last answer.
  int status = 0;
  HttpHeaders headers;
  std::string body;
};

/// One transfer over http or https. Its callbacks run on the network's thread.
struct HttpRequest {
  std::string url;
  std::string method = "GET";
  HttpHeaders headers;
  std::optional<std::string> body;

  bool followRedirects = true;
  /// Accepts and unpacks compressed answers.
  bool decompress = false;
  /// For the whole transfer, and for any stretch in which nothing moves. 0 sets no limit.
  int timeoutMs = 100'000;
  int stallTimeoutMs = 0;
  int64_t maxBodyBytes = 4 << 20;

  /// Takes the body of a successful answer piece by piece, instead of the response. False ends the transfer.
  std::function<bool(std::string_view piece)> onBody;
  /// After each such piece. The total is 0 when the server has not told it.
  std::function<void(int64_t received, int64_t total)> onProgress;
  /// Exactly once, unless the application quits first.
  std::function<void(HttpResponse)> onDone;
};

/// The host's HTTP client. Any thread may call it, and no call waits for the network.
/// It checks every server's certificate and name, and follows redirects only within http and https.
class Http {
 public:
  using TransferId = uint64_t;

  virtual ~Http() = default;
  virtual TransferId Start(HttpRequest request) = 0;
  /// Does nothing for a transfer that has ended.
  virtual void Cancel(TransferId transfer) = 0;
  /// The transfers whose `onDone` has not returned yet.
  virtual int RequestsInFlight() const = 0;
};

/// These go through the host's client. Without one a transfer fails inside the call.
/// Throws std::invalid_argument for an address that is not http or https, or a line break in the method or a header.
Http::TransferId StartHttp(HttpRequest request);
void CancelHttp(Http::TransferId transfer);
int HttpRequestsInFlight();

}  // namespace engine
