/*
 * Keeps all settings in one table in memory, guarded by one mutex. Setters only mark it changed;
 * EndFrame hands the whole table to the store. Load replaces the table, so it belongs before the
 * first write.
 */
#include "engine/platform/settings.h"

#include <climits>
#include <mutex>
#include <optional>

#include "engine/math/scalars.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

std::mutex mutex;
SettingsStore::Table table;
bool changed = false;
bool saveRequested = false;

template <class T>
std::optional<T> Read(std::string_view key) {
  const std::scoped_lock lock(mutex);
  const auto found = table.find(key);
  // get_if gives null for another type, which then reads as absent. The value is copied out while
  // the lock is held.
  const T* value = found == table.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? std::optional(*value) : std::nullopt;
}

void Write(std::string_view key, SettingsStore::Value value) {
  const std::scoped_lock lock(mutex);
  const auto [place, added] = table.try_emplace(std::string(key));
  // A new entry starts as integer 0, so without `added` a first write of 0 would not count as a
  // change. The comparison must come before the move.
  changed |= added || place->second != value;
  place->second = std::move(value);
}

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) {
  // A stored 3000000000 reads as 2147483647 instead of wrapping.
  return static_cast<int>(Clamp<int64_t>(GetInt64(key, fallback), INT_MIN, INT_MAX));
}

int64_t Settings::GetInt64(std::string_view key, int64_t fallback) { return Read<int64_t>(key).value_or(fallback); }

float Settings::GetFloat(std::string_view key, float fallback) {
  return static_cast<float>(Read<double>(key).value_or(fallback));
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  return Read<std::string>(key).value_or(std::string(fallback));
}

bool Settings::Has(std::string_view key) {
  const std::scoped_lock lock(mutex);
  return table.contains(key);
}

void Settings::SetInt(std::string_view key, int64_t value) { Write(key, value); }
// The table holds doubles, and every float widens to one exactly.
void Settings::SetFloat(std::string_view key, float value) { Write(key, double{value}); }
void Settings::SetString(std::string_view key, std::string value) { Write(key, std::move(value)); }

void Settings::Delete(std::string_view key) {
  const std::scoped_lock lock(mutex);
  changed |= table.erase(std::string(key)) > 0;
}

void Settings::Save() {
  const std::scoped_lock lock(mutex);
  saveRequested = true;
}

void Settings::Load() {
  SettingsStore* store = Platform::Find<SettingsStore>();
  if (!store) return;
  const std::scoped_lock lock(mutex);
  table = store->Load();
  changed = false;
}

void Settings::EndFrame() {
  SettingsStore* store = Platform::Find<SettingsStore>();
  if (!store) return;
  std::unique_lock lock(mutex);
  // Storing under the lock keeps other threads from changing the table midway.
  if (std::exchange(changed, false)) store->Store(table);
  const bool mustWait = std::exchange(saveRequested, false);
  // Flush may wait for the disk, so the lock is released first and other threads can go on reading
  // and writing.
  lock.unlock();
  if (mustWait) store->Flush();
}

void Settings::SaveNow() {
  // Save only sets the flag, which makes EndFrame flush even if nothing has changed.
  Save();
  EndFrame();
}

}  // namespace engine
