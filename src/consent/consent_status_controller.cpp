/*
 * Holds two optional sources, created once in the constructor, and picks between them by consent
 * type on each read and write. Either may be null for the object's whole life, so every method
 * checks before use. Device changes are raised again on the controller's own event with the type
 * added.
 */
#include "consent/consent_status_controller.h"

#include "framework/logging/log.h"
#include "framework/utility/reflection_utility.h"

namespace Halvory::Privacy {

using Utility::ReflectionUtility;

ConsentStatusController::ConsentStatusController(const std::string& internalConsentStatusDataTypeName)
    : consentStatusData(
          ReflectionUtility::CreateInstance<Data::IConsentStatusData>(internalConsentStatusDataTypeName)) {
  // Not fatal: construction goes on, so the advertising identifier still works without a store.
  if (!consentStatusData) {
    Log::ErrorFormat("{0} could not create instance of '{1}'. Consent statuses won't be saved. Check '{2}'",
                     "ConsentStatusController", internalConsentStatusDataTypeName, "ConsentConfigNode");
  }

  const auto sources = ReflectionUtility::GetInheritingTypes<IAdvertisingIdentifierStatusData>();
  if (sources.empty()) {
    Log::WarningFormat(
        "{0} could not find implementation of '{1}' for current platform. Status of AdvertisingIdentifier consent will "
        "stay Unknown.",
        "ConsentStatusController", "IAdvertisingIdentifierStatusData");
    return;
  }
  // Found by interface and not by a configured name. If several types are registered, the first
  // one listed is used and the others are ignored.
  advertisingIdentifierStatusData =
      ReflectionUtility::CreateInstance<IAdvertisingIdentifierStatusData>(sources.front());
  advertisingIdentifierStatusData->ConsentStatusChanged.Add(
      this, [this](ConsentStatus status) { ConsentStatusChanged.Raise(ConsentType::AdvertisingIdentifier, status); });
}

ConsentStatus ConsentStatusController::GetConsentStatus(ConsentType consentType) const {
  if (consentType == ConsentType::AdvertisingIdentifier) {
    return advertisingIdentifierStatusData ? advertisingIdentifierStatusData->GetConsentStatus()
                                           : ConsentStatus::Unknown;
  }
  return consentStatusData ? consentStatusData->GetConsentStatus(consentType) : ConsentStatus::Unknown;
}

void ConsentStatusController::SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) {
  if (consentType == ConsentType::AdvertisingIdentifier) {
    if (advertisingIdentifierStatusData) advertisingIdentifierStatusData->SetConsentStatus(consentStatus);
  } else if (consentStatusData) {
    consentStatusData->SetConsentStatus(consentType, consentStatus);
  }
}

// Waits for one source after the other and completes once both are ready; with neither present it
// completes without waiting.
Task<> ConsentStatusController::WaitForInitialization() {
  if (advertisingIdentifierStatusData) co_await advertisingIdentifierStatusData->WaitForInitialization();
  if (consentStatusData) co_await consentStatusData->WaitForInitialization();
}

// False tells the caller that there was no store to save to.
Task<bool> ConsentStatusController::SaveConsentStatuses() {
  return consentStatusData ? consentStatusData->SaveConsentStatuses() : Task<bool>::FromResult(false);
}

}  // namespace Halvory::Privacy
