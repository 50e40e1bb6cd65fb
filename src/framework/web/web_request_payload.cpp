/*
 * Builds the query string that a GET appends to its address, and the bytes of a JSON body in the
 * chosen encoding.
 */
#include "framework/web/web_request_payload.h"

#include "engine/data/url.h"
#include "framework/utility/strings.h"

namespace Halvory::Web {

std::shared_ptr<UrlEncodedPayload> UrlEncodedPayload::CreateFromDictionary(
    const std::vector<std::pair<std::string, std::string>>& parameters) {
  auto payload = std::make_shared<UrlEncodedPayload>();
  for (const auto& [key, value] : parameters) {
    // The first pair finds the query empty and gets '?'; with no pairs the address stays
    // unchanged.
    payload->query += (payload->query.empty() ? '?' : '&') + key + '=' + engine::Url::Escape(value);
  }
  return payload;
}

std::string JsonHttpContent::Encode(std::string json, Encoding encoding) {
  if (encoding == Encoding::Utf8) return json;
  std::string littleEndian;
  // Low byte first: the unit 0x20AC becomes AC 20.
  for (const char16_t unit : Utility::ToUtf16(json))
    littleEndian += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
  return littleEndian;
}

}  // namespace Halvory::Web
