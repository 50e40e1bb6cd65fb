#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Halvory::Config {

class Config;

/// Loads the built-in configuration and keeps the patch that was laid over it.
class ConfigTools {
 public:
  /// The text of the resource "Core/config", or of the streaming assets' "Core/config.json" when asked and present.
  static std::optional<std::string> LoadConfigText(bool checkStreamingAssets);

  /// The configuration of the given text, or of the built-in one, with the stored patch applied.
  /// Throws `InvalidJsonFormatException` when the text is not JSON.
  static std::unique_ptr<Config> LoadConfig(std::optional<std::string> configText = std::nullopt);

  /// The checksum that the built-in configuration had when the application was built.
  static std::string GetConfigHash();
  static std::string GetChecksum(std::string_view text);
  static bool ValidateHash(std::string_view text) { return GetChecksum(text) == GetConfigHash(); }
  /// Whether the built-in configuration has been loaded and is the one that the application was built with.
  static bool IsConfigFileUnchanged();

  /// Merges a JSON patch into the configuration of `Core`. A permanent one is applied again at every later start of
  /// the same build.
  static void ApplyPatch(const std::string& patchText, bool permanent);
};

}  // namespace Halvory::Config
