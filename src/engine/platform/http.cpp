/*
 * Checks requests before handing them to the host's client, so a malformed one throws even on a
 * device without a network.
 */
#include "engine/platform/http.h"

#include <strings.h>

#include <stdexcept>

#include "engine/data/url.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

void RequireOneLine(const std::string& text) {
  // The explicit length 3 keeps the zero character in the set; a plain literal would end before
  // it.
  if (text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos) {
    throw std::invalid_argument("A request's method and headers may not hold a line break");
  }
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // Equal sizes are checked first, since `name` need not end in a zero and a mere prefix must
    // not match.
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
  }
  return std::nullopt;
}

Http::TransferId StartHttp(HttpRequest request) {
  if (!Url::ParseHttp(request.url)) throw std::invalid_argument("Not an http or https address: " + request.url);
  RequireOneLine(request.method);
  for (const auto& [name, value] : request.headers) RequireOneLine(name + value);

  if (Http* http = Platform::Find<Http>()) return http->Start(std::move(request));
  // Here onDone runs on the caller's thread, before StartHttp returns.
  if (request.onDone) request.onDone({.error = "The device has no network."});
  return 0;
}

void CancelHttp(Http::TransferId transfer) {
  if (Http* http = Platform::Find<Http>()) http->Cancel(transfer);
}

int HttpRequestsInFlight() {
  const Http* http = Platform::Find<Http>();
  return http ? http->RequestsInFlight() : 0;
}

}  // namespace engine
