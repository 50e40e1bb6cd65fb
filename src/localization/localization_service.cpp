#include "localization/localization_service.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/text/bidi.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "framework/config/config.h"
#include "framework/core/core.h"
#include "framework/core/data_service.h"
#include "framework/logging/log.h"
#include "framework/utility/exceptions.h"
#include "localization/font_utility.h"
#include "localization/i_language_change_observer.h"
#include "localization/internal/text_pipeline.h"

namespace Halvory::Localization {
namespace {

using Configuration::LocalizationConfigNode;

constexpr const char* StoredLanguageKey = "localeLang";
constexpr const char* NoLanguageMessage =
    "Language to set is null, or the used language identifier is incorrect and the language is not defined in Config";

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::ranges::find(list, value) != list.end();
}

/// Whether the font has every character that a translation puts on screen: none of its placeholders, and one brace
/// for a doubled one. The walk ends at the first character that the font lacks.
bool FontCanShow(const engine::Font& font, const std::string& phrase) {
  const auto hasGlyph = [&](char32_t c) {
    if (Utility::FontUtility::FontHasCharacter(font, c)) return true;
    Log::WarningFormat("Unsupported character '{0}' ({1}) in text \"{2}\"", engine::utf8::Encode(c), uint32_t{c},
                       phrase);
    return false;
  };
  const std::u32string characters = engine::utf8::Decode(phrase);
  bool insidePlaceholder = false;
  for (size_t i = 0; i < characters.size(); ++i) {
    const char32_t c = characters[i];
    if (c != '{' && c != '}') {
      if (!insidePlaceholder && !hasGlyph(c)) return false;
      continue;
    }
    const bool doubled = characters[i + 1] == c;
    if (doubled && !insidePlaceholder) {
      if (!hasGlyph(characters[++i])) return false;
    } else if (!doubled && insidePlaceholder == (c == '}')) {
      insidePlaceholder = !insidePlaceholder;
    } else {
      Log::WarningFormat("Incorrect curly brackets sequence in phrase '{0}'", phrase);
    }
  }
  return true;
}

}  // namespace

void LocalizationService::OnInitialize(std::function<void(bool)> callback) {
  engine::bidi::Prepare();
  configNode = Core::Config().GetDeserializedPropertyTree<LocalizationConfigNode>();
  localizationConfigNodeController.Load(&Core::Config(), false);
  if (!configNode->languages.empty()) ActivateStartLanguage();
  callback(true);
}

void LocalizationService::ActivateStartLanguage() {
  const std::string initial =
      configNode->forceDefaultLanguage ? configNode->defaultLanguage : engine::Device::Current().language;
  Log::InfoFormat("Resolved initial language identifier: '{0}'.", initial);
  BindLanguageProperty(initial);
  SmartProperty<std::string>& identifier = *activeLanguageProperty;
  Log::InfoFormat("Language identifier after save: '{0}'.", identifier.Value());

  if (!GetLanguage(identifier.Value())) {
    identifier.SetValue(FallbackIdentifier());
    Log::InfoFormat("Language identifier after fallback: '{0}'.", identifier.Value());
  }

  Log::InfoFormat("Starting localization with language identifier '{0}'.", identifier.Value());
  if (const ILanguage* language = GetLanguage(identifier.Value())) {
    SetActiveLanguage(language);
  } else {
    Log::Error(NoLanguageMessage);
  }
}

void LocalizationService::BindLanguageProperty(const std::string& initialIdentifier) {
  auto* data = Core::GetService<Data::IDataService>();
  activeLanguageProperty =
      data ? data->GetProperty(StoredLanguageKey, initialIdentifier, data->DefaultLocalContainerKey())
           : std::make_shared<SmartProperty<std::string>>(initialIdentifier);
}

std::string LocalizationService::FallbackIdentifier() {
  if (GetLanguage(configNode->defaultLanguage)) return configNode->defaultLanguage;
  const std::vector<std::string> names = GetAllLanguageNames();
  for (const std::string& name : names) {
    if (engine::Culture::Invariant().ToLower(name).find("english") != std::string::npos) return name;
  }
  return names.empty() ? "" : names.front();
}

void LocalizationService::OnDeinitialize(std::function<void()> callback) {
  std::unique_lock lock(observersLock);
  const std::vector observers = languageChangeObservers;
  lock.unlock();
  for (ILanguageChangeObserver* observer : observers) UnregisterILanguageChangeObserver(*observer);
  callback();
}

const ILanguage* LocalizationService::GetLanguage(std::string_view languageName) const {
  return localizationConfigNodeController.GetLanguage(languageName);
}

bool LocalizationService::TryGetString(std::string_view key, const ILanguage* language,
                                       std::string& stringValue) const {
  return localizationConfigNodeController.TryGetString(key, language, stringValue);
}

bool LocalizationService::TryGetStringFormat(std::string_view key, std::string& stringValue,
                                             const std::vector<std::string>& values) const {
  return localizationConfigNodeController.TryGetStringFormat(key, activeLanguage, stringValue, values);
}

std::string LocalizationService::ApplyBiDi(std::string_view text, const ILanguage*) const {
  return Internal::ApplyBidiToText(text);
}

void LocalizationService::SetActiveLanguage(const ILanguage* language) {
  if (!language) return Exceptions::Throw(ArgumentNullError("language", NoLanguageMessage));
  if (language == activeLanguage) return;
  if (!Contains(GetAllLanguages(), language)) {
    return Log::ErrorFormat("Attempting to set language '{0}' but it is not defined in Config", language->Name());
  }
  activeLanguage = language;
  activeLanguageProperty->SetValue(language->Name());
  NotifyObservers();
  LanguageChanged.Raise(activeLanguage);
}

void LocalizationService::NotifyObservers() {
  const std::scoped_lock lock(observersLock);
  // An observer may register or unregister any observer, so walk a copy and skip those that have left.
  for (ILanguageChangeObserver* observer : std::vector(languageChangeObservers)) {
    if (Contains(languageChangeObservers, observer)) observer->OnLanguageChanged(activeLanguage);
  }
}

std::vector<const ILanguage*>& LocalizationService::GetAllLanguages() {
  return localizationConfigNodeController.GetAllLanguages();
}

std::vector<std::string> LocalizationService::GetAllStrings(const ILanguage* language) const {
  return localizationConfigNodeController.GetAllStrings(language);
}

bool LocalizationService::FontSupportsLanguage(const engine::Font* font, const ILanguage* language) {
  if (!language || !font) {
    Exceptions::Throw(language ? ArgumentError("Font to validate cannot be null. Parameter: font")
                               : ArgumentError("Language cannot be null. Parameter: language"));
    return false;
  }
  const auto* corrections = configNode ? configNode->FindFont(font->Name()) : nullptr;
  if (corrections && Contains(corrections->unsupportedLanguages, language->Name())) return false;

  const auto [check, isNew] = fontSupport.try_emplace({font, language->Name()}, false);
  if (isNew) {
    check->second = std::ranges::all_of(GetAllStrings(language),
                                        [&](const std::string& phrase) { return FontCanShow(*font, phrase); });
  }
  return check->second;
}

void LocalizationService::RegisterILanguageChangeObserver(ILanguageChangeObserver& observer) {
  {
    const std::scoped_lock lock(observersLock);
    if (!Contains(languageChangeObservers, &observer)) languageChangeObservers.push_back(&observer);
  }
  observer.OnRegisteredToLanguageChanges();
}

void LocalizationService::UnregisterILanguageChangeObserver(ILanguageChangeObserver& observer) {
  {
    const std::scoped_lock lock(observersLock);
    std::erase(languageChangeObservers, &observer);
  }
  observer.OnUnregisteredFromLanguageChanges();
}

}  // namespace Halvory::Localization
