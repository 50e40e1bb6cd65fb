#pragma once

namespace Halvory::Data::Config {

/// The MD5 of the built-in configuration. The build generates its definition when it merges `resources/config`.
struct ConfigHash {
  static const char* const HashValue;
};

}  // namespace Halvory::Data::Config
