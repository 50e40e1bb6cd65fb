/*
 * Names the stored fields of the authored records and turns a collection of languages into nested
 * property trees.
 */
#include "localization/configuration/translation_records.h"

#include "engine/text/culture.h"
#include "framework/json/json.h"

namespace Halvory::Localization::Configuration {

void TranslationKeyValue::DescribeFields(FieldTable& fields) {
  fields.Add("key", key);
  fields.Add("value", value);
}

void LanguageTranslations::DescribeFields(FieldTable& fields) {
  fields.Add("languageName", languageName);
  fields.Add("translationKeyValues", translationKeyValues);
}

void TranslationsGoogleSheetCache::DescribeFields(FieldTable& fields) {
  fields.Add("translationsSheetUrl", translationsSheetUrl);
  fields.Add("translationsSheetName", translationsSheetName);
  fields.Add("languages", languages);
}

std::string LanguageTranslationsCollection::ConvertLanguageToConfigString(std::string_view languageName) {
  return engine::Culture::Invariant().ToLower(languageName);
}

std::shared_ptr<PropertyTree> LanguageTranslationsCollection::Serialize() const {
  auto tree = std::make_shared<PropertyTree>();
  for (const LanguageTranslations& language : languageTranslations) {
    if (language.languageName.empty()) continue;
    auto texts = std::make_shared<PropertyTree>();
    // The sub-tree is added before it is filled, so a language whose keys are all empty still gets
    // an entry.
    tree->AddPropertyTree(ConvertLanguageToConfigString(language.languageName), texts);
    for (const auto& [key, value] : language.translationKeyValues) {
      if (!key.empty()) texts->AddProperty(key, value);
    }
  }
  return tree;
}

}  // namespace Halvory::Localization::Configuration
