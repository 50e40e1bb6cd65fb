/*
 * Sends one HTTP request and reports how it ended. Send works once: it gathers the headers and
 * starts a transfer whose callback keeps the request alive. Complete then condenses the answer
 * into response and delivers Succeeded or Failed, then Executed, then the caller's callback. Each
 * of these goes through Deliver, so they run either on the main thread or on the one that
 * completed the transfer.
 */
#include "framework/web/web_request.h"

#include <ctime>

#include "framework/logging/log.h"
#include "framework/utility/strings.h"
#include "framework/web/event_delivery.h"

namespace Halvory::Web {
namespace {

constexpr int FirstErrorStatus = 400;

/// Puts the header in the place of one whose name differs at most in letter case.
void SetHeader(engine::HttpHeaders& headers, const std::string& name, const std::string& value) {
  // Names are compared in lower case, so "content-type" replaces "Content-Type". The new header
  // goes to the end.
  std::erase_if(headers,
                [&](const auto& header) { return Utility::ToLowerAscii(header.first) == Utility::ToLowerAscii(name); });
  headers.emplace_back(name, value);
}

/// A date in the form that HTTP wants; one that has no other known form goes as it is.
std::string HttpDate(const std::string& text) {
  Serialization::Json::DateTime date;
  if (!TryParseValueType(text, date)) return text;
  const std::time_t time = date.unixSeconds;
  std::tm parts{};
  char written[64];
  // strftime fills the buffer and returns the length before the string is built from both. Second
  // 0 gives "Thu, 01 Jan 1970 00:00:00 GMT".
  return {written, std::strftime(written, sizeof written, "%a, %d %b %Y %H:%M:%S GMT", gmtime_r(&time, &parts))};
}

/// A few headers are settings of the request rather than texts to pass on.
void ApplyCustomHeader(engine::HttpHeaders& headers, const std::string& name, const std::string& value) {
  const std::string key = Utility::ToLowerAscii(name);
  if (key == "keep-alive") {
    // Any value but "true", in whatever letter case, asks for the connection to be closed.
    SetHeader(headers, "Connection", Utility::ToLowerAscii(value) == "true" ? "keep-alive" : "close");
  } else if (key == "date" || key == "if-modified-since") {
    SetHeader(headers, name, HttpDate(value));
  } else if (key != "content-length") {  // That is always the body's own.
    SetHeader(headers, name, value);
  }
}

WebResponse Summarize(const engine::HttpResponse& answer) {
  WebResponse response;
  // Without an answer there is no status or body to read, so only the error text is passed on.
  if (answer.outcome != engine::HttpOutcome::Answered) {
    response.message = answer.error;
    return response;
  }
  response.code = answer.status;
  response.cachedText = Utility::DecodeText(answer.body);
  // Statuses below 400 count as success, so a 304 does too.
  response.success = answer.status < FirstErrorStatus;
  if (!response.success) response.message = Format("The server answered with status {0}.", answer.status);
  return response;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::shared_ptr<const IWebRequestPayload> payload) {
  // Refused here because the constructor reads the content type and the method from the payload.
  if (!payload) throw ArgumentNullError("payload");
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(payload)));
}

// The parameter is moved from, so ContentType and Method read the member Payload, which must stay
// declared before them.
WebRequest::WebRequest(std::string url, std::shared_ptr<const IWebRequestPayload> payload)
    : Url(std::move(url)),
      Payload(std::move(payload)),
      ContentType(Payload->ContentType()),
      Method(Payload->DefaultMethod()) {}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  // A line break ends a header in HTTP, so one inside a name or value would begin another header.
  if ((name + value).find_first_of("\r\n") != std::string::npos) {
    throw ArgumentError("A header's name and value may not hold a line break.");
  }
  customHeaders[name] = value;
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  return hasResponse ? received.Header(name) : std::nullopt;
}

void WebRequest::Send(std::function<void()> callback) {
  if (sent) throw InvalidOperationError("The request has already been sent.");
  // The callback and the flag are set before the transfer starts, so they are in place however
  // early Complete runs. If the start throws, the request still counts as sent.
  sendCallback = std::move(callback);
  sent = true;
  transfer = engine::StartHttp({
      .url = FullUrl(),
      .method = Method,
      .headers = CollectHeaders(),
      .body = Payload->BinaryData(),
      .decompress = AutomaticDecompression,
      .timeoutMs = Timeout,
      .maxBodyBytes = MaximumResponseBytes,
      .onDone = [self = shared_from_this()](engine::HttpResponse answer) { self->Complete(std::move(answer)); },
  });
}

void WebRequest::Abort() {
  if (sent) engine::CancelHttp(transfer);
}

engine::HttpHeaders WebRequest::CollectHeaders() const {
  engine::HttpHeaders headers;
  if (!ContentType.empty()) SetHeader(headers, "Content-Type", ContentType);
  // Later headers replace earlier ones of the same name: a custom Content-Type wins over the
  // payload's, and Authorization wins over a custom one.
  for (const auto& [name, value] : customHeaders) ApplyCustomHeader(headers, name, value);
  if (!Authorization.empty()) SetHeader(headers, "Authorization", Authorization);
  return headers;
}

void WebRequest::Complete(engine::HttpResponse answer) {
  try {
    response = Summarize(answer);
  } catch (const std::exception& error) {
    // A failure to read the answer is only logged, so that the events and the callback still
    // follow.
    Log::ErrorFormat("Unhandled exception with request ({0})\n{1}", ErrorTypeName(error), error.what());
  }
  // Moved only after Summarize has read the answer. The body isn't kept here, as its decoded text
  // is in response.
  received.headers = std::move(answer.headers);
  hasResponse = true;

  const auto self = shared_from_this();
  // Read once, so that all three steps take the same route even if a handler changes the setting.
  const bool inMainThread = DispatchEventsInMainThread;
  Deliver(inMainThread, [self] { (self->response.success ? self->Succeeded : self->Failed).Raise(); });
  Deliver(inMainThread, [self] { self->Executed.Raise(); });
  Deliver(inMainThread, [self] {
    // Taken out of the member before it runs, so that whatever it holds, perhaps this very
    // request, is released afterwards.
    if (const auto callback = std::exchange(self->sendCallback, {})) callback();
  });
}

}  // namespace Halvory::Web
