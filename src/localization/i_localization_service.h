#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "localization/i_language.h"

namespace engine {
class Font;
}

namespace Halvory::Localization {

class ILanguageChangeObserver;

/// Translates texts and holds the active language. Reached through `Core::Localization()` or `Core::GetService`.
/// A lookup that fails gives the key itself; a language name that is not offered is logged and counts as null.
class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;

  /// Null before start-up.
  virtual const ILanguage* ActiveLanguage() const = 0;
  /// The offered language of that name, whatever its letter case.
  virtual const ILanguage* GetLanguage(std::string_view languageName) const = 0;

  std::string GetString(std::string_view key) const { return GetString(key, ActiveLanguage()); }
  std::string GetString(std::string_view key, std::string_view language) const;
  std::string GetString(std::string_view key, const ILanguage* language) const;
  /// Throws `FormatError` when the translation does not fit the values.
  std::string GetStringFormat(std::string_view key, const std::vector<std::string>& values) const;

  bool TryGetString(std::string_view key, std::string& stringValue) const;
  bool TryGetString(std::string_view key, std::string_view language, std::string& stringValue) const;
  virtual bool TryGetString(std::string_view key, const ILanguage* language, std::string& stringValue) const = 0;
  virtual bool TryGetStringFormat(std::string_view key, std::string& stringValue,
                                  const std::vector<std::string>& values) const = 0;

  /// The text in the order in which it is drawn. Its direction comes from the text, never from the language.
  virtual std::string ApplyBiDi(std::string_view text, const ILanguage* language = nullptr) const = 0;

  /// Takes a device's language too, which goes by the same names.
  void SetActiveLanguage(std::string_view language) { SetActiveLanguage(GetLanguage(language)); }
  virtual void SetActiveLanguage(const ILanguage* language) = 0;

  std::vector<std::string> GetAllLanguageNames();
  /// The service's own list of the offered languages: reordering it changes the order for everybody.
  virtual std::vector<const ILanguage*>& GetAllLanguages() = 0;

  std::vector<std::string> GetAllLocales(std::string_view language) const;
  std::vector<std::string> GetAllLocales() const { return GetAllStrings(); }
  virtual std::vector<std::string> GetAllStrings(const ILanguage* language) const = 0;
  std::vector<std::string> GetAllStrings() const;

  bool ValidateFont(const engine::Font* font, std::string_view language);
  /// Whether the font has every character of the language's translations.
  virtual bool FontSupportsLanguage(const engine::Font* font, const ILanguage* language) = 0;
  /// The font itself if it supports the active language, or else the default font.
  const engine::Font* ValidateFontForCurrentLanguage(const engine::Font* sourceFont);

  /// Both may be called from inside a notification.
  virtual void RegisterILanguageChangeObserver(ILanguageChangeObserver& observer) = 0;
  virtual void UnregisterILanguageChangeObserver(ILanguageChangeObserver& observer) = 0;

  /// Raised with the new language, after the observers have been told.
  engine::Event<const ILanguage*> LanguageChanged;
};

}  // namespace Halvory::Localization
