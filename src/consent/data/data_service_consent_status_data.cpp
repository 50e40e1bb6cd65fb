/*
 * Maps each consent type to a property in the data service's default local container. Reads and
 * writes both go through PropertyOf, which looks up the service and the container key anew each
 * time, so no property is kept here. Waiting is tied to that container's initialization event.
 */
#include "consent/data/data_service_consent_status_data.h"

#include "framework/core/core.h"
#include "framework/core/data_service.h"
#include "framework/logging/log.h"
#include "framework/utility/exceptions.h"

namespace Halvory::Privacy::Data {
namespace {

using Halvory::Data::IDataService;

constexpr const char* StoreName = "DataServiceConsentStatusData";

/// None, with an error logged, when the data service cannot hold the status.
std::shared_ptr<SmartProperty<ConsentStatus>> PropertyOf(ConsentType consentType) {
  // A borrowed pointer, which may be null.
  auto* service = Core::GetService<IDataService>();
  if (!service) {
    Log::ErrorFormat("{0} not found. Make sure Data module is installed when using '{1}'.", "IDataService", StoreName);
    return nullptr;
  }
  const std::string container = service->DefaultLocalContainerKey();
  if (container.empty()) {
    Log::ErrorFormat("{0} requires '{1}' to be set. Setting/Getting status of consents will not work.", StoreName,
                     "DefaultLocalContainerKey");
    return nullptr;
  }
  // Unknown is the default value, so a type that was never answered reads the same as one whose
  // property cannot be had.
  return service->GetProperty(ConsentStatusDataUtility::GetConsentStatusPrefKey(consentType), ConsentStatus::Unknown,
                              container);
}

}  // namespace

DataServiceConsentStatusData::DataServiceConsentStatusData() {
  if (Core::GetService<IDataService>()) return;
  Exceptions::Throw(InvalidOperationError(
      "DataServiceConsentStatusData requires Data module that is not installed. Either install Data module or change "
      "'$consentStatusDataTypeName' in '$ConsentConfigNode'."));
}

Task<> DataServiceConsentStatusData::WaitForInitialization() {
  auto* service = Core::GetService<IDataService>();
  // Finished at once when the container is already initialized, since its event may have passed
  // and could not be waited for.
  if (!service || service->IsContainerInitialized(service->DefaultLocalContainerKey())) return Task<>::FromResult();

  // The event reports every container, so other keys are ignored. The listener removes itself when
  // the right one arrives, and then the task returned below completes.
  service->ContainerInitializationSucceeded.Add(this, [this, service](const std::string& containerKey) {
    if (containerKey != service->DefaultLocalContainerKey()) return;
    service->ContainerInitializationSucceeded.Remove(this);
    dataContainerInitializationCompletionSource.SetResult();
  });
  return dataContainerInitializationCompletionSource.GetTask();
}

ConsentStatus DataServiceConsentStatusData::GetConsentStatus(ConsentType consentType) {
  const auto property = PropertyOf(consentType);
  return property ? property->Value() : ConsentStatus::Unknown;
}

void DataServiceConsentStatusData::SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) {
  // Without a property the write is dropped; PropertyOf has already logged why.
  if (const auto property = PropertyOf(consentType)) property->SetValue(consentStatus);
}

}  // namespace Halvory::Privacy::Data
