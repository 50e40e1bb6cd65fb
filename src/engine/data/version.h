#pragma once

#include <string>

namespace engine {

/// The application's version, as the build wrote it.
struct Version {
  static const Version& Current();

  std::string text = "0.0";
  int build = 0;
};

}  // namespace engine
