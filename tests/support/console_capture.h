#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/support/console.h"

namespace test {

/// Collects the console's lines for as long as it lives.
class ConsoleCapture {
 public:
  ConsoleCapture() {
    engine::Console::Redirect([this](engine::Console::Level, std::string_view line) {
      const std::scoped_lock lock(mutex);
      lines.emplace_back(line);
    });
  }
  ~ConsoleCapture() { engine::Console::Redirect({}); }

  std::vector<std::string> Lines() const {
    const std::scoped_lock lock(mutex);
    return lines;
  }
  /// How many lines contain the text.
  int Count(std::string_view text) const {
    return std::ranges::count_if(Lines(), [&](const std::string& line) { return line.find(text) != line.npos; });
  }

 private:
  mutable std::mutex mutex;
  std::vector<std::string> lines;
};

}  // namespace test
