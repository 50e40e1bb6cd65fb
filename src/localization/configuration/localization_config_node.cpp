/*
 * Binds the localization settings to their names in the configuration and supplies the defaults
 * that hold until a configuration is read. The font lookup works on the entries held by the node.
 */
#include "localization/configuration/localization_config_node.h"

#include <algorithm>

#include "framework/json/json.h"

namespace Halvory::Localization::Configuration {

void FontConfiguration::DescribeFields(FieldTable& fields) {
  fields.Add("fontName", fontName);
  fields.Add("lineHeightOffset", lineHeightOffset);
  fields.Add("unsupportedLanguages", unsupportedLanguages);
}

// The single starting entry carries the same name as the default of defaultLanguage.
LocalizationConfigNode::LocalizationConfigNode() {
  Language& english = *languages.emplace_back(std::make_shared<Language>());
  english.name = english.translatedName = "English";
  english.cultureInfoName = "en-US";
}

void LocalizationConfigNode::DescribeFields(FieldTable& fields) {
  fields.Add("useSystemLanguageDetectionInEditor", useSystemLanguageDetectionInEditor);
  fields.Add("languagesSheetUrl", languagesSheetUrl);
  fields.Add("languagesDocSheetName", languagesDocSheetName);
  fields.Add("translationsGoogleSheetCache", translationsGoogleSheetCache);
  fields.Add("forceEditorLanguage", forceEditorLanguage);
  fields.Add("activeEditorLanguage", activeEditorLanguage);
  fields.Add("forceDefaultLanguage", forceDefaultLanguage);
  fields.Add("defaultLanguage", defaultLanguage);
  fields.Add("returnDebugInfoInLocalizedStrings", returnDebugInfoInLocalizedStrings);
  fields.Add("languages", languages);
  // The name is a shared constant because the controller also fetches this sub-tree directly, by
  // the same key.
  fields.Add(TranslationsKey, languageTranslationsCollection);
  fields.Add("fontsConfiguration", fontsConfiguration);
}

// The comparison is exact, so "arial" does not find "Arial". The pointer leads into
// fontsConfiguration and does not survive a change to that vector.
const FontConfiguration* LocalizationConfigNode::FindFont(std::string_view fontName) const {
  const auto found = std::ranges::find(fontsConfiguration, fontName, &FontConfiguration::fontName);
  return found == fontsConfiguration.end() ? nullptr : &*found;
}

}  // namespace Halvory::Localization::Configuration
