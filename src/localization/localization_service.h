/*
 * Declares the service behind `ILocalizationService`, which the text helpers and localized texts
 * use for their lookups. Lookups that take a language work on the one passed in, while the active
 * language is a separate pointer changed through `SetActiveLanguage`. Initialization and
 * deinitialization report through callbacks, so neither need be complete when its call returns.
 * The using declarations keep the base overloads of those names visible, which the overrides here
 * would otherwise hide.
 */
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "framework/core/core_service.h"
#include "localization/configuration/localization_config_node_controller.h"
#include "localization/i_localization_service.h"

namespace Halvory::Localization {

/// Picks the start language, and from then on serves every translated text from the configuration.
class LocalizationService : public AsyncCoreService, public ILocalizationService {
 public:
  using ILocalizationService::GetAllStrings;
  using ILocalizationService::SetActiveLanguage;
  using ILocalizationService::TryGetString;

  // Borrowed from the service's shared pointer: null while no node is held, and not for the caller
  // to delete.
  const Configuration::LocalizationConfigNode* ConfigNode() const { return configNode.get(); }

  const ILanguage* ActiveLanguage() const override { return activeLanguage; }
  const ILanguage* GetLanguage(std::string_view languageName) const override;
  bool TryGetString(std::string_view key, const ILanguage* language, std::string& stringValue) const override;
  bool TryGetStringFormat(std::string_view key, std::string& stringValue,
                          const std::vector<std::string>& values) const override;
  std::string ApplyBiDi(std::string_view text, const ILanguage* language = nullptr) const override;
  void SetActiveLanguage(const ILanguage* language) override;
  std::vector<const ILanguage*>& GetAllLanguages() override;
  std::vector<std::string> GetAllStrings(const ILanguage* language) const override;
  bool FontSupportsLanguage(const engine::Font* font, const ILanguage* language) override;
  void RegisterILanguageChangeObserver(ILanguageChangeObserver& observer) override;
  void UnregisterILanguageChangeObserver(ILanguageChangeObserver& observer) override;

 protected:
  void OnInitialize(std::function<void(bool)> callback) override;
  void OnDeinitialize(std::function<void()> callback) override;

 private:
  void ActivateStartLanguage();
  void BindLanguageProperty(const std::string& initialIdentifier);
  std::string FallbackIdentifier();
  void NotifyObservers();

  Configuration::LocalizationConfigNodeController localizationConfigNodeController;
  std::shared_ptr<Configuration::LocalizationConfigNode> configNode;
  // Not owned, and null until a language is activated, so readers must allow for null.
  const ILanguage* activeLanguage = nullptr;
  /// The chosen language's name; stored only when a data service backs it.
  std::shared_ptr<SmartProperty<std::string>> activeLanguageProperty;
  /// The glyph checks made so far, by font and language name.
  std::map<std::pair<const engine::Font*, std::string>, bool> fontSupport;
  // Recursive, so that a thread already holding it can lock it again, as when an observer called
  // under the lock registers or unregisters.
  std::recursive_mutex observersLock;
  // The raw pointers keep no observer alive; each must unregister before it is destroyed.
  std::vector<ILanguageChangeObserver*> languageChangeObservers;
};

}  // namespace Halvory::Localization
