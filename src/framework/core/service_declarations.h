#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/core/core_service.h"
#include "framework/utility/reflection_utility.h"

namespace Halvory {

/// Makes an interface a slot: the configuration chooses the class that fills it.
struct ServiceTypeKeyAttribute {
  /// Path of the property that names the class.
  std::string TypeKey;
  /// The class used when that property is empty.
  std::string DefaultType = {};
};

/// On a slot's interface or on a service class.
struct ServiceInitializationConfigurationAttribute {
  bool FailCoreInitializationOnServiceInitializationFail = false;
};

/// Marks the interface by which a service that fills no slot is known.
struct ServiceIdentifyingTypeAttribute {};

/// Names the services that must be present and start first. An empty list means that the service needs none, whereas a
/// service that declares nothing at all starts after every slot.
struct RequiredServicesAttribute {
  std::vector<std::string> services = {};
};

/// Names the services that start first if they are present.
struct InitializeAfterServicesAttribute {
  std::vector<std::string> services = {};
};

/// Older forms of the two above, which count when the newer one is absent.
struct RequiredModulesAttribute : RequiredServicesAttribute {};
struct InitializeAfterModulesAttribute : InitializeAfterServicesAttribute {};

/// Marks an outdated service interface. A dependency on it is also met by an interface derived from it, or by its base.
struct ObsoleteAttribute {};

/// Registers a service class with its interfaces. Where dependencies leave a choice, services start in this order.
///
///     RegisterServiceInterface<IShopService>("Halvory.Shop.IShopService");
///     RegisterService<ShopService, IShopService>("Halvory.Shop.ShopService")
///         .With(RequiredServicesAttribute{{"Halvory.Assets.IAssetsService"}});
template <class Service, class... Interfaces>
Type& RegisterService(std::string fullName) {
  return Utility::ReflectionUtility::Register<Service, Interfaces..., ICoreService>(std::move(fullName));
}

/// Registers the interface of a service that fills no slot. The slots' interfaces are registered with the framework.
template <class Interface>
Type& RegisterServiceInterface(std::string fullName) {
  return Utility::ReflectionUtility::RegisterInterface<Interface>(std::move(fullName))
      .With(ServiceIdentifyingTypeAttribute{});
}

}  // namespace Halvory
