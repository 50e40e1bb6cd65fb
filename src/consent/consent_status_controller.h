#pragma once

#include <memory>
#include <string>

#include "consent/data/i_advertising_identifier_status_data.h"
#include "consent/data/i_consent_status_data.h"

namespace Halvory::Privacy {

/// Routes each consent type to its source of truth: the device for the advertising identifier, the configured store for
/// the rest. Where a source is missing its types read as Unknown and are not kept.
class ConsentStatusController : public engine::Tracked {
 public:
  explicit ConsentStatusController(const std::string& internalConsentStatusDataTypeName);

  /// Only for changes that the device reports.
  engine::Event<ConsentType, ConsentStatus> ConsentStatusChanged;

  ConsentStatus GetConsentStatus(ConsentType consentType) const;
  void SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus);
  Task<> WaitForInitialization();
  Task<bool> SaveConsentStatuses();

 private:
  std::shared_ptr<Data::IConsentStatusData> consentStatusData;
  std::shared_ptr<IAdvertisingIdentifierStatusData> advertisingIdentifierStatusData;
};

}  // namespace Halvory::Privacy
