#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/http.h"
#include "engine/scene/event.h"
#include "framework/web/web_request_payload.h"

namespace Halvory::Web {

/// The outcome of a `WebRequest`.
struct WebResponse {
  /// The body; none when no answer arrived.
  const std::optional<std::string>& Text() const { return cachedText; }

  std::optional<std::string> cachedText;
  /// What went wrong.
  std::optional<std::string> message;
  /// The HTTP status; 0 when no answer arrived.
  int code = 0;
  /// An answer arrived whole, with a status that is no error.
  bool success = false;
};

/// One HTTP request whose outcome arrives as events. Make it with `Create`, set it up, subscribe, and send it once; it
/// keeps itself alive until it has ended. Unless `DispatchEventsInMainThread` is set, the events are raised on a worker
/// thread: their listeners must then be permanent ones that are safe there.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  /// Without a payload, a GET of just that address.
  static std::shared_ptr<WebRequest> Create(
      std::string url, std::shared_ptr<const IWebRequestPayload> payload = std::make_shared<UrlEncodedPayload>());

  /// The address with the payload attached, when that belongs there.
  std::string FullUrl() const { return Payload->AttachToUri() ? Url + Payload->Payload() : Url; }

  /// Throws `ArgumentError` for a name or value with a line break.
  void SetRequestHeader(const std::string& name, const std::string& value);
  std::optional<std::string> GetResponseHeader(std::string_view name) const;

  /// Returns at once. `Succeeded` or `Failed` follows, then `Executed`, then the callback.
  /// Throws std::invalid_argument for an address that is not http or https.
  void Send(std::function<void()> callback = {});
  /// Makes a request that is under way fail.
  void Abort();

  bool Sent() const { return sent; }
  /// Safe to poll from any thread.
  bool HasResponse() const { return hasResponse; }
  /// Null until the request has ended.
  const WebResponse* Response() const { return hasResponse ? &response : nullptr; }

  static inline std::atomic<bool> DispatchEventsToMainThreadByDefault = false;

  const std::string Url;
  const std::shared_ptr<const IWebRequestPayload> Payload;
  std::string ContentType;
  std::string Method;
  /// Milliseconds for the whole request.
  int Timeout = 10000;
  std::string Authorization;
  bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault;
  bool AutomaticDecompression = false;
  /// A larger answer is a failure.
  int64_t MaximumResponseBytes = 4 << 20;

  engine::Event<> Succeeded;
  engine::Event<> Failed;
  engine::Event<> Executed;

 private:
  WebRequest(std::string url, std::shared_ptr<const IWebRequestPayload> payload);

  engine::HttpHeaders CollectHeaders() const;
  void Complete(engine::HttpResponse answer);

  std::map<std::string, std::string> customHeaders;
  std::function<void()> sendCallback;
  engine::Http::TransferId transfer = 0;
  bool sent = false;
  std::atomic<bool> hasResponse = false;
  WebResponse response;
  engine::HttpResponse received;
};

}  // namespace Halvory::Web
