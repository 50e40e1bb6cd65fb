/*
 * Fetches texts from the localization service and falls back to a default passed by the caller.
 * The share helpers first draw a random key with its English text, then take the same path as any
 * other key.
 */
#include "localization/localize_string.h"

#include "framework/core/core.h"
#include "framework/utility/format.h"
#include "localization/i_localization_service.h"
#include "localization/share_keys.h"

namespace Utils::Localizations {

std::string LocalizeString::GetLocalize(std::string_view key, std::string_view defaultString) {
  const auto* service = Halvory::Core::Localization();
  // A missing service is turned into an empty text, so it ends in the default just as an empty
  // translation does.
  const std::string text = service ? service->GetString(key) : "";
  return text.empty() ? std::string(defaultString) : text;
}

std::string LocalizeString::GetStringFormat(std::string_view key, std::string_view defaultString,
                                            const std::vector<std::string>& values) {
  const auto* service = Halvory::Core::Localization();
  const std::string text = service ? service->GetStringFormat(key, values) : "";
  // The default is a pattern too: "Jump {0}" with the value "12" becomes "Jump 12".
  return text.empty() ? Halvory::FormatWith(defaultString, values) : text;
}

std::string LocalizeString::GetRandomShareTitle() {
  std::string key, defaultMessage;
  ShareKeys::GetRandomShareTitle(key, defaultMessage);
  return GetLocalize(key, defaultMessage);
}

std::string LocalizeString::GetRandomShareText() {
  std::string key, defaultMessage;
  ShareKeys::GetRandomShareKey(key, defaultMessage);
  return GetLocalize(key, defaultMessage);
}

}  // namespace Utils::Localizations
