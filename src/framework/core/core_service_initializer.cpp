/*
 * Wraps a service class so that the start-up can order, start and stop it through callbacks. A
 * slot or the class's own interfaces settle the type it is known by, and its dependency lists are
 * read once, at construction. CreateServiceInstance has to come before Initialize, which otherwise
 * reports failure. Synchronous services are reported when their call returns, asynchronous ones
 * through their events. Both paths meet in the two Report methods, which use up the stored
 * callback.
 */
#include "framework/core/core_service_initializer.h"

#include "framework/config/property_tree.h"
#include "framework/core/service_declarations.h"
#include "framework/logging/log.h"
#include "framework/utility/exceptions.h"

namespace Halvory {
namespace {

using Utility::ReflectionUtility;

// The newer declaration wins outright, even when its list is empty; the two forms are not merged.
template <class Declaration, class OlderDeclaration>
std::optional<CoreServiceInitializer::TypeNames> DeclaredNames(const Type& type) {
  const Declaration* declaration = type.Attribute<Declaration>();
  if (!declaration) declaration = type.Attribute<OlderDeclaration>();
  if (!declaration) return std::nullopt;
  return declaration->services;
}

// The first marked base wins. Without one the class identifies itself, so a dependency has to name
// the class.
const Type& IdentifyingTypeOf(const Type& serviceType) {
  for (const Type* base : serviceType.Bases()) {
    if (base->Attribute<ServiceIdentifyingTypeAttribute>()) return *base;
  }
  return serviceType;
}

}  // namespace

const Type* TypeConfigurableCoreServiceInitializer::ResolveServiceType(const Type& slot, PropertyTree& config) {
  const auto* key = slot.Attribute<ServiceTypeKeyAttribute>();
  if (!key) {
    Log::ErrorFormat("Cannot Initialize Service of type {0}. No 'ServiceTypeKeyAttribute' found on it.", slot);
    return nullptr;
  }
  const std::string name = PropertyTree::Property::ValueOf(config.GetProperty(key->TypeKey, ""));
  // An empty or null setting selects the slot's default. A default that resolves to nothing is
  // returned as null without an error here, so an optional service can be absent quietly, whereas
  // an unknown configured name is logged below.
  if (name.empty() || name == PropertyTree::NullText)
    return ReflectionUtility::GetTypeIncludingFormerNames(key->DefaultType);

  const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(name);
  if (!type) {
    Log::ErrorFormat(
        "The reflected type {0} was not found in Assembly. This might have happened because of namespace change. "
        "Please verify your 'Services Facade Config'",
        name);
  }
  return type;
}

TypeCoreServiceInitializer::TypeCoreServiceInitializer(const Type& serviceType)
    : CoreServiceInitializer(serviceType, IdentifyingTypeOf(serviceType)) {}

CoreServiceInitializer::CoreServiceInitializer(const Type& serviceType, const Type& identifyingType)
    : RequiredServices(DeclaredNames<RequiredServicesAttribute, RequiredModulesAttribute>(serviceType)),
      InitializeAfterServices(
          DeclaredNames<InitializeAfterServicesAttribute, InitializeAfterModulesAttribute>(serviceType)),
      serviceType(serviceType),
      serviceIdentifyingType(identifyingType) {}

// A current type has to be exactly the service class or its identifying type. Only an obsolete one
// also matches along the inheritance chain, upwards or downwards.
bool CoreServiceInitializer::Matches(const Type* dependency) const {
  if (!dependency) return false;
  if (dependency == &serviceType || dependency == &serviceIdentifyingType) return true;
  return dependency->Attribute<ObsoleteAttribute>() &&
         (dependency->Is(serviceIdentifyingType.Id()) || serviceIdentifyingType.Is(dependency->Id()));
}

// A declaration on the identifying type hides the one on the class. With neither, the answer is
// false.
bool CoreServiceInitializer::FailureFailsStartUp() const {
  const auto* declaration = serviceIdentifyingType.Attribute<ServiceInitializationConfigurationAttribute>();
  if (!declaration) declaration = serviceType.Attribute<ServiceInitializationConfigurationAttribute>();
  return declaration && declaration->FailCoreInitializationOnServiceInitializationFail;
}

void CoreServiceInitializer::CreateServiceInstance() {
  if (instance) return;
  const std::shared_ptr<void> object = serviceType.Create();
  if (void* service = serviceType.Upcast(object.get(), TypeIdOf<ICoreService>())) {
    // Shares ownership of the whole object while pointing at its ICoreService part, whose address
    // can differ from the object's own.
    instance = {object, static_cast<ICoreService*>(service)};
    identifiedInstance = serviceType.Upcast(object.get(), serviceIdentifyingType.Id());
  }
  if (!identifiedInstance) {
    return Exceptions::Throw(
        InvalidOperationError(Format("'{0}' is not an implementation of '{1}'. Invalid 'Services Facade Config'.",
                                     serviceType, serviceIdentifyingType)));
  }

  asyncService = dynamic_cast<IAsyncCoreService*>(instance.get());
  if (!asyncService) return;
  asyncService->InitializationSucceeded.Add(this, [this] { ReportInitialized(true); });
  asyncService->InitializationFailed.Add(this, [this] { ReportInitialized(false); });
  asyncService->Deinitialized.Add(this, &CoreServiceInitializer::ReportDeinitialized);
}

void CoreServiceInitializer::Initialize(std::function<void(bool)> callback) {
  // Stored before the service starts, since an asynchronous one may raise its outcome inside
  // Initialize.
  initializeCallback = std::move(callback);
  if (isServiceInitialized || !instance) return ReportInitialized(isServiceInitialized);

  Log::InfoFormat(asyncService ? "Will initialize service async: {0}" : "Will initialize service synch: {0}",
                  serviceIdentifyingType.Name());
  try {
    instance->Initialize();
  } catch (const std::exception& error) {
    Log::Error(error);
    // If the service had already reported before it threw, the callback is used up and this only
    // updates the flag.
    return ReportInitialized(instance->IsInitialized());
  }
  if (!asyncService) ReportInitialized(instance->IsInitialized());
}

void CoreServiceInitializer::Deinitialize(std::function<void()> callback) {
  deinitializeCallback = std::move(callback);
  // The service may report inside this call, and the last report destroys every initializer.
  const std::shared_ptr<ICoreService> service = instance;
  if (asyncService) return service->Deinitialize();
  if (service) service->Deinitialize();
  ReportDeinitialized();
}

void CoreServiceInitializer::ReportInitialized(bool success) {
  isServiceInitialized = success;
  // Emptying the member first means that a second report calls nothing. The callback runs from a
  // local, so it stays alive even if it destroys this object.
  if (const auto callback = std::exchange(initializeCallback, {})) callback(success);
}

void CoreServiceInitializer::ReportDeinitialized() {
  isServiceInitialized = false;
  if (const auto callback = std::exchange(deinitializeCallback, {})) callback();
}

}  // namespace Halvory
