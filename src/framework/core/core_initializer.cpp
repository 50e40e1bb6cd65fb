#include "framework/core/core_initializer.h"

#include "framework/config/config_tools.h"
#include "framework/core/plugins_service.h"
#include "framework/core/service_declarations.h"
#include "framework/logging/log.h"
#include "framework/utility/diagnostics_config.h"
#include "framework/utility/exceptions.h"
#include "framework/utility/extension_methods.h"
#include "framework/utility/strings.h"

namespace Halvory {
namespace {

using Utility::ReflectionUtility;

constexpr std::string_view FacadeName = "Core";

}  // namespace

Config::Config& CoreInitializer::Config() {
  if (!config) config = Config::ConfigTools::LoadConfig();
  return *config;
}

const ServicesFacadeConfig& CoreInitializer::FacadeConfig() {
  if (!facadeConfig) facadeConfig = Config().GetDeserializedPropertyTree<ServicesFacadeConfig>();
  return *facadeConfig;
}

void CoreInitializer::Initialize(std::function<void(bool)> callback) {
  if (isInitialized) {
    return Log::Warning("Core is already initialized. Cannot initialize it again until it's deinitialized.");
  }
  if (isInitializing) {
    return Log::Warning(
        "Core is in process of initialization. Cannot Initialize it again until current initialization process fails "
        "or until it's deinitialized.");
  }
  isInitializing = true;
  pendingCallback = std::move(callback);

  remoteConfigHandler =
      ReflectionUtility::CreateInstance<IRemoteConfigHandler>(FacadeConfig().remoteConfigHandlerTypeName);
  if (remoteConfigHandler && FacadeConfig().waitForRemoteConfig) {
    return remoteConfigHandler->Initialize([this] { StartServices(); });
  }
  if (remoteConfigHandler) remoteConfigHandler->Initialize({});
  StartServices();
}

void CoreInitializer::Deinitialize(std::function<void()> callback) {
  if (!isInitialized || isDeinitializing) {
    Log::Warning(isInitialized ? "Core is being deinitialized. Cannot start another deinitialization process until "
                                 "current one is finished."
                               : "Cannot start deinitialization process until Core is initialized.");
    return callback();
  }
  isDeinitializing = true;
  Log::InfoFormat("Deinitializing Core class of type '{0}'", FacadeName);
  DeinitializeFirst(services.size(), [this, callback] {
    const auto finish = [this, callback] {
      Clear();
      callback();
    };
    const auto handler = remoteConfigHandler;
    handler ? handler->Deinitialize(finish) : finish();
  });
}

void* CoreInitializer::SlotInstance(TypeId slot) const {
  const auto service =
      std::ranges::find(services, slot, [](const Service* entry) { return entry->ServiceIdentifyingType().Id(); });
  return service == services.end() ? nullptr : (*service)->IdentifiedInstance();
}

void CoreInitializer::StartServices() {
  Exceptions::Initialize(Config().GetPropertyTree(DiagnosticsConfig::ConfigKey).get());
  // After a failed start the services are still there, and those that did start are not started twice.
  if (services.empty()) {
    CollectServices();
    if (!SortServices()) {
      if (const auto callback = std::exchange(pendingCallback, {})) callback(false);
      return;
    }
    for (Service* service : services) {
      service->CreateServiceInstance();
      if (service->ServiceInstance()) instances.push_back(service->ServiceInstance());
    }
  }
  InitializeRemaining();

  auto* plugins = static_cast<IPluginsService*>(SlotInstance(TypeIdOf<IPluginsService>()));
  if (plugins && !Config::ConfigTools::IsConfigFileUnchanged()) plugins->LogEvent("core_config_hash_mismatch");
}

void CoreInitializer::CollectServices() {
  std::vector<const Type*> slots = ReflectionUtility::GetAllTypes();
  std::erase_if(slots, [](const Type* type) { return !type->Attribute<ServiceTypeKeyAttribute>(); });

  Utility::InheritanceQuery withoutSlot;
  for (const Type* slot : slots) withoutSlot.excludedBases.push_back(slot->Id());
  for (const Type* type : ReflectionUtility::GetInheritingTypes<ICoreService>(withoutSlot)) {
    owned.push_back(std::make_unique<TypeCoreServiceInitializer>(*type));
  }
  for (const Type* slot : slots) {
    slotNames.push_back(slot->FullName());
    if (const Type* type = TypeConfigurableCoreServiceInitializer::ResolveServiceType(*slot, Config())) {
      owned.push_back(std::make_unique<TypeConfigurableCoreServiceInitializer>(*type, *slot));
    }
  }
  for (const auto& service : owned) services.push_back(service.get());
}

bool CoreInitializer::SortServices() {
  bool complete = true;
  try {
    const auto dependenciesOf = [&](const Service* service) { return DependenciesOf(*service, complete); };
    services = ExtensionMethods::TopologicalSort(services, dependenciesOf, true);
  } catch (const InvalidOperationError& cycle) {
    throw InvalidOperationError(
        Format("Core initialization failed. Cyclic dependency between services found. Details can be found in inner "
               "exception:\n'{0}'",
               cycle.what()));
  }
  return complete;
}

std::vector<CoreServiceInitializer*> CoreInitializer::DependenciesOf(const Service& service, bool& complete) const {
  std::vector<Service*> dependencies;
  if (service.RequiredServices) {
    dependencies = Matching(*service.RequiredServices);
    Service::TypeNames missing = *service.RequiredServices;
    std::erase_if(missing, [&](const std::string& name) { return !Matching({name}).empty(); });
    if (!missing.empty()) {
      Log::ErrorFormat(
          "Cannot Initialize Core. Following services required by '{0}' service are missing: {1}. Check Service Facade "
          "Config and / or install missing services.",
          service, Utility::Join(missing, ", "));
      complete = false;
    }
  } else if (!service.InitializeAfterServices) {
    dependencies = Matching(slotNames);
    std::erase(dependencies, &service);
  }
  for (Service* earlier : Matching(service.InitializeAfterServices.value_or(Service::TypeNames()))) {
    dependencies.push_back(earlier);
  }
  return dependencies;
}

std::vector<CoreServiceInitializer*> CoreInitializer::Matching(const Service::TypeNames& names) const {
  std::vector<Service*> matching = services;
  std::erase_if(matching, [&](const Service* service) {
    return std::ranges::none_of(names, [&](const std::string& name) {
      return service->Matches(ReflectionUtility::GetTypeIncludingFormerNames(name));
    });
  });
  return matching;
}

void CoreInitializer::InitializeRemaining() {
  // A service that reports inside its start is followed by this loop, and one that reports later resumes the loop.
  while (currentIndex < services.size() && !hasFailed) {
    const std::size_t started = currentIndex;
    isInsideService = true;
    services[started]->Initialize([this](bool success) {
      HandleServiceResult(success);
      if (!isInsideService) InitializeRemaining();
    });
    isInsideService = false;
    if (currentIndex == started) return;
  }
  Finish(!std::exchange(hasFailed, false));
}

void CoreInitializer::HandleServiceResult(bool success) {
  const Service& service = *services[currentIndex++];
  Log::InfoFormat("Initialize service of type '{0}'", service);
  const bool isIgnored = std::ranges::count(FacadeConfig().ignoredInitializationFailureTypes, service.ToString()) > 0;
  hasFailed = !success && service.FailureFailsStartUp() && !isIgnored;
  if (hasFailed) Log::ErrorFormat("Core initialization failed. Service that failed to initialize is '{0}'", service);
}

void CoreInitializer::Finish(bool success) {
  Log::InfoFormat("'{0}' initialization finished with {1}.", FacadeName, success ? "success" : "failure");
  isInitializing = false;
  isInitialized = success;
  currentIndex = 0;
  if (const auto callback = std::exchange(pendingCallback, {})) callback(success);
}

void CoreInitializer::DeinitializeFirst(std::size_t count, std::function<void()> callback) {
  if (count == 0) return callback();
  Service& service = *services[count - 1];
  Log::InfoFormat("Deinitialize service of type '{0}'", service);
  service.Deinitialize([this, count, callback] { DeinitializeFirst(count - 1, callback); });
}

void CoreInitializer::Clear() {
  instances.clear();
  services.clear();
  owned.clear();
  slotNames.clear();
  remoteConfigHandler.reset();
  facadeConfig.reset();
  config.reset();
  isInitialized = isDeinitializing = false;
}

}  // namespace Halvory
