#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Where the host keeps the settings between launches.
class SettingsStore {
 public:
  using Value = std::variant<int64_t, double, std::string>;
  using Table = std::map<std::string, Value, std::less<>>;

  virtual ~SettingsStore() = default;
  virtual Table Load() = 0;
  /// Stores the table whole or not at all. It may return before that is done.
  virtual void Store(Table table) = 0;
  /// Returns when everything given to Store is on the disk, or has failed.
  virtual void Flush() = 0;
};

/// Values that outlast the process. All changes of a frame are stored together, so a purchase is never half saved.
/// A value of another type than the one asked for reads as absent. Any thread may read and write.
class Settings {
 public:
  /// A stored number beyond int's range reads as the nearest int.
  static int GetInt(std::string_view key, int fallback = 0);
  static int64_t GetInt64(std::string_view key, int64_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  /// A switch is stored as 1 or 0.
  static bool GetBool(std::string_view key, bool fallback = false) { return GetInt64(key, fallback) != 0; }
  static bool Has(std::string_view key);

  static void SetInt(std::string_view key, int64_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);
  static void SetBool(std::string_view key, bool value) { SetInt(key, value); }
  static void Delete(std::string_view key);

  /// Makes sure that this frame's changes are on the disk before the next frame begins.
  static void Save();

  // The engine's own steps. Without a SettingsStore the values live in memory only.
  static void Load();
  static void EndFrame();
  static void SaveNow();
};

}  // namespace engine
