#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/core_service.h"
#include "framework/utility/type.h"

namespace Halvory {

class PropertyTree;

/// One service of the start-up: its class, what that declares, and its instance.
class CoreServiceInitializer : public engine::Tracked {
 public:
  using TypeNames = std::vector<std::string>;

  virtual ~CoreServiceInitializer() = default;

  const Type& ServiceType() const { return serviceType; }
  const Type& ServiceIdentifyingType() const { return serviceIdentifyingType; }
  const std::string& ToString() const { return serviceType.FullName(); }

  /// Whether this service meets a dependency on that type.
  bool Matches(const Type* dependency) const;
  bool FailureFailsStartUp() const;

  void CreateServiceInstance();
  ICoreService* ServiceInstance() const { return instance.get(); }
  /// The instance as its identifying type; null when it is none.
  void* IdentifiedInstance() const { return identifiedInstance; }

  /// Each calls back once, at once or later. A start that throws is logged and counts as failed.
  void Initialize(std::function<void(bool success)> callback);
  void Deinitialize(std::function<void()> callback);

  /// None when the class declares nothing, which differs from an empty list.
  std::optional<TypeNames> RequiredServices;
  std::optional<TypeNames> InitializeAfterServices;

 protected:
  CoreServiceInitializer(const Type& serviceType, const Type& identifyingType);

 private:
  void ReportInitialized(bool success);
  void ReportDeinitialized();

  const Type& serviceType;
  const Type& serviceIdentifyingType;
  std::shared_ptr<ICoreService> instance;
  void* identifiedInstance = nullptr;
  IAsyncCoreService* asyncService = nullptr;
  bool isServiceInitialized = false;
  std::function<void(bool)> initializeCallback;
  std::function<void()> deinitializeCallback;
};

/// For a class that fills no slot. It is known by its identifying interface, or else by itself.
class TypeCoreServiceInitializer : public CoreServiceInitializer {
 public:
  explicit TypeCoreServiceInitializer(const Type& serviceType);
};

/// For the class that the configuration puts in a slot.
class TypeConfigurableCoreServiceInitializer : public CoreServiceInitializer {
 public:
  /// Null when the slot stays empty.
  static const Type* ResolveServiceType(const Type& slot, PropertyTree& config);

  TypeConfigurableCoreServiceInitializer(const Type& serviceType, const Type& slot)
      : CoreServiceInitializer(serviceType, slot) {}
};

}  // namespace Halvory
