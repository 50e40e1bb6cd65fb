#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/config_node.h"
#include "localization/configuration/translation_records.h"
#include "localization/language.h"

namespace Halvory::Localization::Configuration {

/// Corrections for the font of that name.
struct FontConfiguration {
  void DescribeFields(FieldTable& fields);

  std::string fontName;
  /// Added to the font's line height, at the font's own size.
  float lineHeightOffset = 1;
  /// Languages that the font is never used for, whatever glyphs it has.
  std::vector<std::string> unsupportedLanguages = {};
};

/// The languages on offer, the one to start in, and the fonts' corrections.
class LocalizationConfigNode : public Halvory::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "localization";
  static constexpr const char* DefaultNodeFileName = "Localization Config Node";
  /// The sub-tree of the node that holds the translations.
  static constexpr const char* TranslationsKey = "languageTranslationsCollection";

  LocalizationConfigNode();

  std::string Key() const override { return ConfigKey; }
  bool SupportsGoogleSheets() const override { return false; }
  bool WantsExternalUpdates() const override { return false; }
  void DescribeFields(FieldTable& fields) override;

  /// The first entry for that font, or null.
  const FontConfiguration* FindFont(std::string_view fontName) const;

  // These concern authoring tools only; the game carries them and does not act on them.
  bool useSystemLanguageDetectionInEditor = false;
  std::string languagesSheetUrl = "https://sheets.example/languages";
  std::string languagesDocSheetName = "languages";
  std::vector<TranslationsGoogleSheetCache> translationsGoogleSheetCache;
  bool forceEditorLanguage = false;
  std::string activeEditorLanguage = "English";

  /// Starts in `defaultLanguage` whatever the device's language is.
  bool forceDefaultLanguage = false;
  std::string defaultLanguage = "English";
  /// A failed lookup says what went wrong instead of giving the bare key.
  bool returnDebugInfoInLocalizedStrings = false;
  /// In display order.
  std::vector<std::shared_ptr<Language>> languages;
  std::optional<LanguageTranslationsCollection> languageTranslationsCollection;
  std::vector<FontConfiguration> fontsConfiguration{{"Arial", 0.94873f}};
};

}  // namespace Halvory::Localization::Configuration
