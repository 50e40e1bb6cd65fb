/*
 * Reduces the convenience forms of the service to its virtual ones. A language name is resolved
 * through `GetLanguage`, a language that is left out becomes the active one, and results are
 * returned by value instead of through a reference. A name that does not resolve travels on as
 * null, so the virtual forms have to cope with a null language.
 */
#include "localization/i_localization_service.h"

#include "localization/font_utility.h"

namespace Halvory::Localization {

std::string ILocalizationService::GetString(std::string_view key, std::string_view language) const {
  return GetString(key, GetLanguage(language));
}

std::string ILocalizationService::GetString(std::string_view key, const ILanguage* language) const {
  std::string text;
  TryGetString(key, language, text);
  return text;
}

std::string ILocalizationService::GetStringFormat(std::string_view key, const std::vector<std::string>& values) const {
  std::string text;
  TryGetStringFormat(key, text, values);
  return text;
}

bool ILocalizationService::TryGetString(std::string_view key, std::string& stringValue) const {
  return TryGetString(key, ActiveLanguage(), stringValue);
}

bool ILocalizationService::TryGetString(std::string_view key, std::string_view language,
                                        std::string& stringValue) const {
  return TryGetString(key, GetLanguage(language), stringValue);
}

std::vector<std::string> ILocalizationService::GetAllLanguageNames() {
  std::vector<std::string> names;
  // The names are copies in the order of the service's list, so sorting them leaves that list
  // alone.
  for (const ILanguage* language : GetAllLanguages()) names.push_back(language->Name());
  return names;
}

std::vector<std::string> ILocalizationService::GetAllLocales(std::string_view language) const {
  return GetAllStrings(GetLanguage(language));
}

std::vector<std::string> ILocalizationService::GetAllStrings() const { return GetAllStrings(ActiveLanguage()); }

bool ILocalizationService::ValidateFont(const engine::Font* font, std::string_view language) {
  return FontSupportsLanguage(font, GetLanguage(language));
}

const engine::Font* ILocalizationService::ValidateFontForCurrentLanguage(const engine::Font* sourceFont) {
  // With no active language the question is asked about null, and the answer still decides. The
  // result is null when the default font is needed but missing.
  return FontSupportsLanguage(sourceFont, ActiveLanguage()) ? sourceFont : Utility::FontUtility::DefaultFont();
}

}  // namespace Halvory::Localization
