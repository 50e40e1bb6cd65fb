/*
 * Keeps the settings in a JSON file, with the previous copy beside it as a backup. Store only
 * hands a table over, and one writer thread does the writing; of several tables stored during a
 * write, just the latest is written next. The mutex guards the waiting table and the writing and
 * closing flags, and one condition variable wakes both the writer and whoever waits in Flush.
 */
#include "desktop/settings_file.h"

#include <unistd.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/data/files.h"
#include "engine/support/console.h"

namespace desktop {
namespace {

using engine::Console;
using Json = nlohmann::json;
using Table = engine::SettingsStore::Table;

/// None unless the text is a JSON object. Members of a kind that the settings never hold are left out.
std::optional<Table> Parse(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value, which is not an object either.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Table table;
  for (const auto& [key, value] : json.items()) {
    // Asked first, because the library counts an unsigned number as an integer too. A number above
    // INT64_MAX is capped; a plain cast would make it negative.
    if (value.is_number_unsigned()) {
      table[key] = static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX));
    } else if (value.is_number_integer()) {
      table[key] = value.get<int64_t>();
    } else if (value.is_number_float()) {
      table[key] = value.get<double>();
    } else if (value.is_string()) {
      table[key] = value.get<std::string>();
    }
  }
  return table;
}

std::string Print(const Table& table) {
  Json json = Json::object();
  for (const auto& entry : table) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  // Invalid UTF-8 is replaced, for by default dump would throw, and an exception leaving the
  // writer thread would end the process.
  return json.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

SettingsFile::SettingsFile(const std::string& folder)
    : path(folder + "/settings.json"), backupPath(path + ".backup"), writer([this] { WriteWhatComes(); }) {}

SettingsFile::~SettingsFile() {
  {
    const std::scoped_lock lock(mutex);
    closing = true;
  }
  changed.notify_all();
  writer.join();
}

Table SettingsFile::Load() {
  const std::optional<std::string> backup = engine::ReadFile(backupPath);
  if (const std::optional<std::string> text = engine::ReadFile(path)) {
    if (std::optional<Table> table = Parse(*text)) return *table;
    Console::Warning(path + " is damaged; it is set aside and the last good copy is used");
    // Has to come before the Store below: Write turns the present file into the backup, and a
    // damaged one would take the good copy's place.
    std::rename(path.c_str(), (path + ".damaged").c_str());
  } else if (backup) {
    // A process stopped between setting a damaged file aside and writing the good copy back.
    Console::Warning(path + " is missing; the last good copy is used");
  } else {
    return {};
  }
  const Table table = Parse(backup.value_or("")).value_or(Table());
  Store(table);
  return table;
}

void SettingsFile::Store(Table table) {
  const std::scoped_lock lock(mutex);
  waiting = std::move(table);
  changed.notify_all();
}

void SettingsFile::Flush() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return !waiting && !writing; });
}

void SettingsFile::WriteWhatComes() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return waiting || closing; });
    // Reached only when closing with nothing waiting, so a table stored just before the destructor
    // is still written.
    if (!waiting) return;
    const Table table = *std::exchange(waiting, std::nullopt);
    // Set under the same lock that empties waiting; otherwise Flush could find both clear before
    // the table is on disk.
    writing = true;
    lock.unlock();
    // Done without the lock, so that Store need not wait for the disk.
    Write(table);
    lock.lock();
    writing = false;
    changed.notify_all();
  }
}

void SettingsFile::Write(const Table& table) {
  // The present file gets a second name first, so that the rename below leaves it behind as the backup.
  const std::string secondName = backupPath + ".new";
  // A name left by a process that stopped midway would make link fail.
  unlink(secondName.c_str());
  const bool hasSecondName = link(path.c_str(), secondName.c_str()) == 0;

  const bool written = engine::ReplaceFile(path, Print(table));
  // Reports only the first of several failures in a row; a success arms it again.
  if (!written && !failing) Console::Error("Cannot write " + path + ": " + std::strerror(errno));
  failing = !written;
  // After a failed write the second name is dropped and the older backup stays.
  if (hasSecondName) written ? std::rename(secondName.c_str(), backupPath.c_str()) : unlink(secondName.c_str());
}

}  // namespace desktop
