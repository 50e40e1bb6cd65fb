/*
 * Answers text and language queries from the loaded configuration. Load must run first: it keeps
 * the raw translation tree for the lookups and the deserialized node for the languages and
 * options. The string getters all go through Lookup, which picks the language's branch and then
 * the key, and which falls back to the key itself so that a caller has something to show.
 */
#include "localization/configuration/localization_config_node_controller.h"

#include "engine/text/utf8.h"
#include "framework/config/config.h"
#include "framework/logging/log.h"

namespace Halvory::Localization::Configuration {

void LocalizationConfigNodeController::Load(Halvory::Config::Config* coreConfig, bool useUnsupportedLanguages) {
  // Without a configuration, whatever was loaded before stays in place.
  if (!coreConfig) return;
  if (const auto tree = coreConfig->GetPropertyTree(LocalizationConfigNode::ConfigKey)) {
    localizationPropertyTree = tree->GetPropertyTree(LocalizationConfigNode::TranslationsKey);
  }
  configNode = coreConfig->GetDeserializedPropertyTree<LocalizationConfigNode>();

  configuredLanguages = configNode->languages;
  // The later loops dereference each entry, so empty ones are dropped here; the node's own list
  // keeps them.
  std::erase(configuredLanguages, nullptr);
  languagesCache.clear();
  for (const auto& language : configuredLanguages) {
    // The cache holds plain pointers, which configuredLanguages keeps alive until the next Load.
    if (language->isSupported || useUnsupportedLanguages) languagesCache.push_back(language.get());
  }
}

bool LocalizationConfigNodeController::TryGetString(std::string_view key, const ILanguage* language,
                                                    std::string& stringValue) const {
  return Lookup("Language passed to 'TryGetString' is null.", key, language, stringValue);
}

std::string LocalizationConfigNodeController::GetString(std::string_view key, const ILanguage* language) const {
  std::string text;
  // The result can be ignored, because a failed lookup has already put the fallback in the text.
  TryGetString(key, language, text);
  return text;
}

bool LocalizationConfigNodeController::TryGetStringFormat(std::string_view key, const ILanguage* language,
                                                          std::string& stringValue,
                                                          std::span<const std::string> values) const {
  // Only a found translation is formatted; the fallback is returned with its braces, if it has
  // them, untouched.
  if (!Lookup("Language passed to 'TryGetStringFormat' is null.", key, language, stringValue)) return false;
  stringValue = FormatWith(stringValue, values);
  return true;
}

std::string LocalizationConfigNodeController::GetStringFormat(std::string_view key, const ILanguage* language,
                                                              std::span<const std::string> values) const {
  std::string text;
  TryGetStringFormat(key, language, text, values);
  return text;
}

bool LocalizationConfigNodeController::Lookup(std::string_view noLanguageWarning, std::string_view key,
                                              const ILanguage* language, std::string& text) const {
  // For a missing "menu.play" in English the text becomes "menu.play", or "key not found in lang
  // English / menu.play" when debug information is on.
  const auto fail = [&](const std::string& debugPrefix) {
    const bool debug = configNode && configNode->returnDebugInfoInLocalizedStrings;
    text = (debug ? debugPrefix : "") + std::string(key);
    return false;
  };
  // Checked before the language, so an empty key fails without a warning even if the language is
  // null as well.
  if (key.empty()) return fail("key is empty");
  if (!language) {
    Log::Warning(noLanguageWarning);
    return fail("language is null / ");
  }
  const auto translations = TranslationsOf(*language);
  const auto translation = translations ? translations->GetProperty(key) : nullptr;
  if (!translation) {
    Log::WarningFormat("Key '{0}' not found in localization data for '{1}'", key, language->Name());
    return fail("key not found in lang " + language->Name() + " / ");
  }
  text = translation->Value();
  return true;
}

const ILanguage* LocalizationConfigNodeController::GetLanguage(std::string_view languageName) const {
  // Searches the full list, not the cache, so that an unsupported language can be told from an
  // unknown one. The first name that matches, ignoring case, decides, and an unsupported one gives
  // null even if Load was told to use such languages.
  for (const auto& language : configuredLanguages) {
    if (!engine::utf8::EqualsIgnoringCase(language->name, languageName)) continue;
    if (language->isSupported) return language.get();
    Log::WarningFormat("Language `{0}` is in config, but is unsupported.", language->name);
    return nullptr;
  }
  Log::ErrorFormat("There's no language with identifier: '{0}' in the Localization Config.", languageName);
  return nullptr;
}

std::vector<std::string> LocalizationConfigNodeController::GetAllStrings(const ILanguage* language) const {
  std::vector<std::string> texts;
  if (const auto translations = language ? TranslationsOf(*language) : nullptr) {
    for (const PropertyTree::Member& member : translations->Members()) {
      // Members that hold no property of their own are skipped. A null language or one without
      // translations gives an empty list.
      if (member.property) texts.push_back(member.property->Value());
    }
  }
  return texts;
}

std::shared_ptr<PropertyTree> LocalizationConfigNodeController::TranslationsOf(const ILanguage& language) const {
  if (!localizationPropertyTree) return nullptr;
  // The branches are named by the converted form of the language's name, so the same conversion is
  // needed to find them.
  return localizationPropertyTree->GetPropertyTree(
      LanguageTranslationsCollection::ConvertLanguageToConfigString(language.Name()));
}

}  // namespace Halvory::Localization::Configuration
