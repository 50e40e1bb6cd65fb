#pragma once

#include <string>

namespace engine {

/// Hands an address to the browser, the store or another app.
class Links {
 public:
  virtual ~Links() = default;
  /// False when the address is refused or nothing can open it.
  virtual bool Open(const std::string& url) = 0;
};

/// Opens the address through the host's Links, if it has any.
bool OpenUrl(const std::string& url);

}  // namespace engine
