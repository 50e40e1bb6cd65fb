/*
 * Ties names to types so that the consent code can create its parts at run time. The service then
 * finds its store and views by the names in the configuration, and the device source by its
 * interface.
 */
#include "consent/registration.h"

#include "consent/consent_service.h"
#include "consent/data/data_service_consent_status_data.h"
#include "consent/data/device_advertising_identifier_status_data.h"
#include "consent/views/custom_advertising_identifier_consent_view.h"
#include "consent/views/privacy_policy_view.h"
#include "framework/core/service_declarations.h"

namespace Halvory::Privacy {

void RegisterConsentTypes() {
  using Registry = Utility::ReflectionUtility;

  RegisterServiceInterface<IConsentService>("Halvory.Privacy.IConsentService");
  RegisterService<ConsentService, IConsentService>("Halvory.Privacy.ConsentService");

  // The configuration's consentStatusDataTypeName chooses between these two stores by name.
  Registry::Register<Data::PreferencesConsentStatusData, Data::IConsentStatusData>(
      "Halvory.Privacy.Data.PreferencesConsentStatusData");
  Registry::Register<Data::DataServiceConsentStatusData, Data::IConsentStatusData>(
      "Halvory.Privacy.Data.DataServiceConsentStatusData");
  // Not named in the configuration: the controller takes the first type registered for this
  // interface.
  Registry::Register<DeviceAdvertisingIdentifierStatusData, IAdvertisingIdentifierStatusData>(
      "Halvory.Privacy.DeviceAdvertisingIdentifierStatusData");

  // The configuration refers to views by these exact strings, so changing one here breaks entries
  // that use it.
  Registry::Register<PrivacyPolicyView, IConsentView>("Halvory.Privacy.PrivacyPolicyView");
  Registry::Register<CustomAdvertisingIdentifierConsentView, IConsentView>("CustomAdvertisingIdentifierConsentView");
}

}  // namespace Halvory::Privacy
