/*
 * Binds configuration keys to the members that hold them, so the quoted names are part of the
 * stored format and renaming one cuts off existing settings.
 */
#include "framework/core/services_facade_config.h"

namespace Halvory {

// The names have to agree with the keys passed to RegisterSlot: audioServiceType is looked up
// there as servicesFacade/servicesConfig/audioServiceType.
void ServicesConfig::DescribeFields(FieldTable& fields) {
  fields.Add("assetsServiceType", assetsServiceType);
  fields.Add("advertsServiceType", advertsServiceType);
  fields.Add("audioServiceType", audioServiceType);
  fields.Add("dataServiceType", dataServiceType);
  fields.Add("localizationServiceType", localizationServiceType);
  fields.Add("loggerConfiguratorServiceType", loggerConfiguratorServiceType);
  fields.Add("pluginsServiceType", pluginsServiceType);
  fields.Add("stateServiceType", stateServiceType);
  fields.Add("dateTimeServiceType", dateTimeServiceType);
}

void ServicesFacadeConfig::DescribeFields(FieldTable& fields) {
  fields.Add("initializeCoreAutomatically", initializeCoreAutomatically);
  fields.Add("remoteConfigHandlerTypeName", remoteConfigHandlerTypeName);
  fields.Add("waitForRemoteConfig", waitForRemoteConfig);
  fields.Add("coreInitScenePath", coreInitScenePath);
  // This key is the second step in the path of every slot, so it cannot change on its own.
  fields.Add("servicesConfig", servicesConfig);
  fields.Add("ignoredInitializationFailureTypes", ignoredInitializationFailureTypes);
}

}  // namespace Halvory
