#include "localization/language_follower.h"

#include "framework/core/core.h"
#include "localization/i_localization_service.h"

namespace Halvory::Localization {

void LanguageFollower::RegisterForLanguageChanges() {
  if (registered) return;
  if (auto* service = Core::GetService<ILocalizationService>()) service->RegisterILanguageChangeObserver(*this);
}

void LanguageFollower::UnregisterFromLanguageChanges() {
  if (!registered) return;
  if (auto* service = Core::GetService<ILocalizationService>()) service->UnregisterILanguageChangeObserver(*this);
}

}  // namespace Halvory::Localization
