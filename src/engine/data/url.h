#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An address of the form scheme://authority/path?query#fragment, taken apart.
struct Url {
  /// None when the text has no scheme, no host, a port that is no number, or a control character.
  static std::optional<Url> Parse(std::string_view text);
  /// The same, and none as well for a scheme other than http and https.
  static std::optional<Url> ParseHttp(std::string_view text);

  /// Percent-encodes every byte but letters, digits and "-._~".
  static std::string Escape(std::string_view data);

  /// Whether the host is that domain or lies under it.
  bool IsInDomain(std::string_view domain) const;
  bool IsLoopback() const;
  std::string ToString() const { return scheme + "://" + authority + path + query + fragment; }

  /// In lower case, like the host.
  std::string scheme;
  /// The host with its user and port.
  std::string authority;
  std::string host;
  /// Each is empty or begins with its own "/", "?" or "#".
  std::string path, query, fragment;
};

}  // namespace engine
