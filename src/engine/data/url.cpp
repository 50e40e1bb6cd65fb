/*
 * Splits an address into parts by cutting from its end, then checks the host taken from the
 * authority. Scheme and host are lowered, so the comparisons in ParseHttp, IsInDomain and
 * IsLoopback need no case handling of their own.
 */
#include "engine/data/url.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

/// Whether every byte is an ASCII letter, a digit or one of the others.
bool ConsistsOf(std::string_view text, std::string_view others) {
  return std::ranges::all_of(text, [&](unsigned char c) {
    return (c < 0x80 && std::isalnum(c)) || others.find(static_cast<char>(c)) != others.npos;
  });
}

/// Cuts off and returns what follows the first such character, that one included.
std::string_view CutFrom(std::string_view& text, char mark) {
  // Without the mark, npos is brought down to the size and the tail is empty.
  const size_t at = std::min(text.find(mark), text.size());
  const std::string_view tail = text.substr(at);
  text = text.substr(0, at);
  return tail;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  const size_t schemeEnd = text.find("://");
  if (schemeEnd == 0 || schemeEnd == text.npos || !ConsistsOf(text.substr(0, schemeEnd), "+-.")) return std::nullopt;
  if (std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; })) return std::nullopt;

  Url url;
  url.scheme = Lower(text.substr(0, schemeEnd));
  text.remove_prefix(schemeEnd + 3);
  // The order matters: a fragment may contain "?" and "/", and a query may contain "/". In
  // a.com?x=/b the path stays empty.
  url.fragment = CutFrom(text, '#');
  url.query = CutFrom(text, '?');
  url.path = CutFrom(text, '/');
  url.authority = text;

  // With no "@", npos + 1 wraps to 0 and the whole authority is taken.
  std::string_view host = text.substr(text.rfind('@') + 1);
  // The colons within a bare [::1] are no port separator; in [::1]:80 the last one is.
  if (const size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
    // An empty port, as in "a.com:", passes.
    if (host.find_first_not_of("0123456789", colon + 1) != host.npos) return std::nullopt;
    host = host.substr(0, colon);
  }
  // Only the authority is left in the text, so a backslash in the path or query is accepted.
  if (host.empty() || !ConsistsOf(host, "-._[:]") || text.find('\\') != text.npos) return std::nullopt;
  url.host = Lower(host);
  return url;
}

std::optional<Url> Url::ParseHttp(std::string_view text) {
  std::optional<Url> url = Parse(text);
  return url && (url->scheme == "http" || url->scheme == "https") ? url : std::nullopt;
}

std::string Url::Escape(std::string_view data) {
  constexpr const char* Digits = "0123456789ABCDEF";
  std::string escaped;
  for (const char& byte : data) {
    if (ConsistsOf({&byte, 1}, "-._~")) {
      escaped += byte;
    } else {
      // The masks keep each digit in 0..15 even where char is signed: byte 0xE9 becomes %E9.
      escaped += {'%', Digits[byte >> 4 & 15], Digits[byte & 15]};
    }
  }
  return escaped;
}

bool Url::IsInDomain(std::string_view domain) const {
  const std::string wanted = Lower(domain);
  // The added dot keeps notexample.com out of example.com. An empty domain matches nothing.
  return !wanted.empty() && (host == wanted || host.ends_with('.' + wanted));
}

bool Url::IsLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }

}  // namespace engine
