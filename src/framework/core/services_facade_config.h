#pragma once

#include <string>
#include <vector>

#include "framework/config/config_node.h"

namespace Halvory {

/// The classes that fill the slots. The start-up reads each slot's key from the tree, so slots missing here work too.
struct ServicesConfig {
  void DescribeFields(FieldTable& fields);

  std::string assetsServiceType, advertsServiceType, audioServiceType, dataServiceType, localizationServiceType,
      loggerConfiguratorServiceType, pluginsServiceType, stateServiceType, dateTimeServiceType;
};

/// How `Core` starts.
class ServicesFacadeConfig : public Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "servicesFacade";
  std::string Key() const override { return ConfigKey; }
  void DescribeFields(FieldTable& fields) override;

  bool initializeCoreAutomatically = true;
  std::string remoteConfigHandlerTypeName = "Halvory.Initialization.PluginsRemoteConfigHandler";
  bool waitForRemoteConfig = false;
  /// A scene that is shown for the length of the start-up.
  std::string coreInitScenePath;
  ServicesConfig servicesConfig;
  /// Full names of the service classes whose failure does not stop the start-up.
  std::vector<std::string> ignoredInitializationFailureTypes;
};

}  // namespace Halvory
