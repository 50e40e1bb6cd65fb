/*
 * Stores a key and a literal side by side, with one flag that decides which of them is written and
 * read.
 */
#include "localization/localized_entry.h"

#include "framework/core/core.h"
#include "localization/i_localization_service.h"

namespace Halvory::Localization {

LocalizedEntry::LocalizedEntry(std::string text, bool isValueLocalizedStringKey) {
  Set(std::move(text), isValueLocalizedStringKey);
}

std::string LocalizedEntry::Value() const {
  const auto* service = Core::GetService<ILocalizationService>();
  // Only a key is looked up, so the literal "ok" stays as it is even though a key of that name
  // exists.
  return service && isValueLocalizedStringKey ? service->GetString(localizedStringKey) : Source();
}

void LocalizedEntry::Set(std::string text, bool isKey) {
  isValueLocalizedStringKey = isKey;
  (isKey ? localizedStringKey : rawString) = std::move(text);
}

}  // namespace Halvory::Localization
