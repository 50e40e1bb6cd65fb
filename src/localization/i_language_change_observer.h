#pragma once

#include <string>

namespace Halvory::Localization {

class ILanguage;

/// Told by the localization service of every change of the active language. It must unregister before it dies.
class ILanguageChangeObserver {
 public:
  virtual void OnRegisteredToLanguageChanges() = 0;
  virtual void OnUnregisteredFromLanguageChanges() = 0;
  virtual void OnLanguageChanged(const ILanguage* language) = 0;
  /// For callers that know only the name; the service uses the other form.
  virtual void OnLanguageChanged(const std::string& language) = 0;

 protected:
  ~ILanguageChangeObserver() = default;
};

}  // namespace Halvory::Localization
