#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/platform/settings.h"

namespace desktop {

/// "settings.json" in the data folder, written on a thread of its own. The copy before the last write is kept beside
/// it and stands in when the file is damaged.
class SettingsFile : public engine::SettingsStore {
 public:
  explicit SettingsFile(const std::string& folder);
  ~SettingsFile() override;

  Table Load() override;
  void Store(Table table) override;
  void Flush() override;

 private:
  void WriteWhatComes();
  void Write(const Table& table);

  const std::string path, backupPath;
  std::mutex mutex;
  std::condition_variable changed;
  std::optional<Table> waiting;
  bool writing = false, closing = false, failing = false;
  std::thread writer;
};

}  // namespace desktop
