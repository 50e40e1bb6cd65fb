#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/config/config.h"
#include "framework/core/core_service_initializer.h"
#include "framework/core/remote_config_handler.h"
#include "framework/core/services_facade_config.h"

namespace Halvory {

/// The work behind `Core`: finds the registered services, orders them by their dependencies, and starts and stops them
/// one at a time.
class CoreInitializer {
 public:
  /// Both load the configuration when that has not happened yet.
  Halvory::Config::Config& Config();
  const ServicesFacadeConfig& FacadeConfig();

  void Initialize(std::function<void(bool success)> callback);
  void Deinitialize(std::function<void()> callback);

  bool IsInitialized() const { return isInitialized; }
  bool IsInitializing() const { return isInitializing; }
  bool IsDeinitializing() const { return isDeinitializing; }

  /// In start-up order.
  const std::vector<ICoreService*>& Instances() const { return instances; }
  void* SlotInstance(TypeId slot) const;
  IRemoteConfigHandler* RemoteConfigHandler() const { return remoteConfigHandler.get(); }

 private:
  using Service = CoreServiceInitializer;

  void StartServices();
  void CollectServices();
  /// False when a required service is missing.
  bool SortServices();
  std::vector<Service*> DependenciesOf(const Service& service, bool& complete) const;
  std::vector<Service*> Matching(const Service::TypeNames& names) const;
  void InitializeRemaining();
  void HandleServiceResult(bool success);
  void Finish(bool success);
  void DeinitializeFirst(std::size_t count, std::function<void()> callback);
  void Clear();

  std::unique_ptr<Halvory::Config::Config> config;
  std::shared_ptr<ServicesFacadeConfig> facadeConfig;
  std::shared_ptr<IRemoteConfigHandler> remoteConfigHandler;
  Service::TypeNames slotNames;
  std::vector<std::unique_ptr<Service>> owned;
  std::vector<Service*> services;
  std::vector<ICoreService*> instances;

  std::function<void(bool)> pendingCallback;
  std::size_t currentIndex = 0;
  bool isInsideService = false;
  bool hasFailed = false;
  bool isInitialized = false;
  bool isInitializing = false;
  bool isDeinitializing = false;
};

}  // namespace Halvory
