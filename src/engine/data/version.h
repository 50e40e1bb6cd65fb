#pragma once

#include <string>

namespace engine {

/// The application's version, as the build wrote it.
struct Version {
  static const Version& Current();

  std::string text = "0.0";
  std::string build = "0";
  bool found = false;
};

}  // namespace engine
