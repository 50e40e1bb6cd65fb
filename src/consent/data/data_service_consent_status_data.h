#pragma once

#include "consent/data/i_consent_status_data.h"
#include "engine/scene/ref.h"

namespace Halvory::Privacy::Data {

/// Keeps the statuses in the default local container of the framework's data service.
class DataServiceConsentStatusData : public IConsentStatusData, public engine::Tracked {
 public:
  /// Reports through Exceptions::Throw when there is no data service.
  DataServiceConsentStatusData();

  /// Without a data service there is nothing to wait for.
  Task<> WaitForInitialization() override;
  ConsentStatus GetConsentStatus(ConsentType consentType) override;
  void SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) override;
  Task<bool> SaveConsentStatuses() override { return Task<bool>::FromResult(true); }

 private:
  TaskCompletionSource<> dataContainerInitializationCompletionSource;
};

}  // namespace Halvory::Privacy::Data
