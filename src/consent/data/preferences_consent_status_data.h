/*
 * Declares a store without any set-up or buffer of its own, so waiting and saving both return
 * finished tasks.
 */
#pragma once

#include "consent/data/i_consent_status_data.h"

namespace Halvory::Privacy::Data {

/// Keeps the statuses in the settings.
class PreferencesConsentStatusData : public IConsentStatusData {
 public:
  Task<> WaitForInitialization() override { return Task<>::FromResult(); }
  ConsentStatus GetConsentStatus(ConsentType consentType) override;
  void SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) override;
  // Nothing is pending here, as SetConsentStatus passes each value on directly.
  Task<bool> SaveConsentStatuses() override { return Task<bool>::FromResult(true); }
};

}  // namespace Halvory::Privacy::Data
