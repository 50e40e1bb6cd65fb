#pragma once

#include <functional>

#include "engine/platform/links.h"

namespace desktop {

/// Opens web, store and social addresses and refuses all others, since some addresses come from the network.
class CheckedLinks : public engine::Links {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  /// Without an opener an accepted address is only logged.
  explicit CheckedLinks(Opener opener = {}) : opener(std::move(opener)) {}

  static bool IsAllowed(std::string_view url);
  bool Open(const std::string& url) override;

 private:
  Opener opener;
};

}  // namespace desktop
