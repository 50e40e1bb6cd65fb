#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/plugins/collections.h"

namespace desktop {

/// What a device would send to the analytics servers, as one JSON line for each event in a file.
class AnalyticsJournal {
 public:
  /// Beyond this size the older half of the file is dropped.
  static constexpr int64_t MaxBytes = 1 << 20;

  explicit AnalyticsJournal(std::string path) : path(std::move(path)) {}

  /// Nothing is written while this is off.
  bool enabled = true;

  void Write(const std::string& event, const std::vector<NativeTable::Entry>& parameters = {});

 private:
  /// False when the file cannot be written.
  bool Append(const std::string& line) const;

  std::string path;
  bool hasFailed = false;
};

}  // namespace desktop
