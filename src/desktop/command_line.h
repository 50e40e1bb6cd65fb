#pragma once

#include <functional>
#include <optional>
#include <string>

#include "desktop/options.h"

namespace CLI {
class App;
}

namespace desktop {

/// Reads the shared options, and those that addOwn declares. When the program is to end at once (after --help,
/// --version, or one line about a mistake) the result is its exit status.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, const std::string& description, Options& options,
                                    const std::function<void(CLI::App&)>& addOwn = {});

}  // namespace desktop
