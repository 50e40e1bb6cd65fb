#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/field_table.h"

// The translations as they are authored. The running game reads only the tree that these are written into.
namespace Halvory::Localization::Configuration {

struct TranslationKeyValue {
  void DescribeFields(FieldTable& fields);

  std::string key;
  std::string value;
};

struct LanguageTranslations {
  void DescribeFields(FieldTable& fields);

  std::string languageName;
  std::vector<TranslationKeyValue> translationKeyValues;
};

/// What was imported from one sheet of translations.
struct TranslationsGoogleSheetCache {
  void DescribeFields(FieldTable& fields);

  std::string translationsSheetUrl;
  std::string translationsSheetName;
  std::vector<LanguageTranslations> languages;
};

/// Written as one sub-tree to a language, with one property to a key.
class LanguageTranslationsCollection : public Serialization::Json::ICustomJsonSerialization {
 public:
  /// The key of a language's sub-tree: its name in lower case, by the same rules on every device.
  static std::string ConvertLanguageToConfigString(std::string_view languageName);
  static std::string ConverLanguageToConfigString(std::string_view languageName) {
    return ConvertLanguageToConfigString(languageName);
  }

  std::shared_ptr<PropertyTree> Serialize() const override;
  void Deserialize(const PropertyTree&) override {}

  std::vector<LanguageTranslations> languageTranslations;
};

}  // namespace Halvory::Localization::Configuration
