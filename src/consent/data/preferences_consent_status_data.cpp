/*
 * Stores each status as an integer in the engine's settings, under the key shared by all stores.
 */
#include "consent/data/preferences_consent_status_data.h"

#include "engine/platform/settings.h"

namespace Halvory::Privacy::Data {

ConsentStatus PreferencesConsentStatusData::GetConsentStatus(ConsentType consentType) {
  const auto stored = static_cast<ConsentStatus>(
      engine::Settings::GetInt(ConsentStatusDataUtility::GetConsentStatusPrefKey(consentType)));
  // Anything but 1 (Granted) or 2 (Denied) reads as Unknown, so a stray 7 never leaves here as an
  // invalid enum value.
  return stored == ConsentStatus::Granted || stored == ConsentStatus::Denied ? stored : ConsentStatus::Unknown;
}

void PreferencesConsentStatusData::SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) {
  engine::Settings::SetInt(ConsentStatusDataUtility::GetConsentStatusPrefKey(consentType),
                           static_cast<int>(consentStatus));
}

}  // namespace Halvory::Privacy::Data
