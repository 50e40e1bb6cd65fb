#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "localization/configuration/localization_config_node.h"

namespace Halvory::Config {
class Config;
}

namespace Halvory::Localization::Configuration {

/// Looks languages and translations up in the configuration. A text that is not found comes back as its key.
class LocalizationConfigNodeController {
 public:
  void Load(Halvory::Config::Config* coreConfig, bool useUnsupportedLanguages);

  bool TryGetString(std::string_view key, const ILanguage* language, std::string& stringValue) const;
  std::string GetString(std::string_view key, const ILanguage* language) const;
  /// Both throw `FormatError` when the translation does not fit the values.
  bool TryGetStringFormat(std::string_view key, const ILanguage* language, std::string& stringValue,
                          std::span<const std::string> values) const;
  std::string GetStringFormat(std::string_view key, const ILanguage* language,
                              std::span<const std::string> values) const;

  std::vector<const ILanguage*>& GetAllLanguages() { return languagesCache; }
  /// Null, with a line in the log, for a language that is unsupported or not configured.
  const ILanguage* GetLanguage(std::string_view languageName) const;
  std::vector<std::string> GetAllStrings(const ILanguage* language) const;

 private:
  bool Lookup(std::string_view noLanguageWarning, std::string_view key, const ILanguage* language,
              std::string& text) const;
  std::shared_ptr<PropertyTree> TranslationsOf(const ILanguage& language) const;

  std::shared_ptr<LocalizationConfigNode> configNode;
  /// Keeps the languages that were handed out alive, even if a patch drops them from the node.
  std::vector<std::shared_ptr<Language>> configuredLanguages;
  std::vector<const ILanguage*> languagesCache;
  std::shared_ptr<PropertyTree> localizationPropertyTree;
};

}  // namespace Halvory::Localization::Configuration
