#pragma once

#include "localization/i_language_change_observer.h"

namespace Halvory::Localization {

/// An observer that registers with the localization service at most once and refreshes itself on every change.
class LanguageFollower : public ILanguageChangeObserver {
 public:
  LanguageFollower() = default;
  LanguageFollower(const LanguageFollower&) = delete;
  LanguageFollower& operator=(const LanguageFollower&) = delete;

  bool RegisteredInLocalizationService() const { return registered; }

  void OnRegisteredToLanguageChanges() override { registered = true; }
  void OnUnregisteredFromLanguageChanges() override { registered = false; }
  void OnLanguageChanged(const ILanguage*) override { FollowLanguage(); }
  void OnLanguageChanged(const std::string&) override { FollowLanguage(); }

 protected:
  ~LanguageFollower() = default;

  /// Both do nothing while there is no service.
  void RegisterForLanguageChanges();
  void UnregisterFromLanguageChanges();

  virtual void FollowLanguage() = 0;

 private:
  bool registered = false;
};

}  // namespace Halvory::Localization
