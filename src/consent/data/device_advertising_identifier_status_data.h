#pragma once

#include <optional>

#include "consent/data/i_advertising_identifier_status_data.h"
#include "consent/data/preferences_consent_status_data.h"

namespace Halvory::Privacy {

/// Takes the advertising-identifier consent from the device's tracking switch, and keeps it in the settings.
class DeviceAdvertisingIdentifierStatusData : public IAdvertisingIdentifierStatusData, public engine::Tracked {
 public:
  DeviceAdvertisingIdentifierStatusData() { RequestAdvertisingIdentifier(); }

  Task<> WaitForInitialization() override { return askingForAdvertisingIdentifier->GetTask(); }
  ConsentStatus GetConsentStatus() override;
  /// Only warns: the device decides.
  void SetConsentStatus(ConsentStatus consentStatus) override;

 private:
  void RequestAdvertisingIdentifier();
  void TakeAnswer(bool trackingEnabled);
  /// True when that changed the stored status.
  bool Store(ConsentStatus status);

  Data::PreferencesConsentStatusData settings;
  std::optional<TaskCompletionSource<>> askingForAdvertisingIdentifier;
  bool receivedCallback = false;
};

}  // namespace Halvory::Privacy
