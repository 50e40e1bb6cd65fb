/*
 * Guards services against a repeated start or stop and keeps the flag that tells whether one is
 * running. The synchronous base sets it when its hook returns, the asynchronous one when its hook
 * reports, and events pass that outcome on. A hook that throws before then leaves the flag as it
 * was.
 */
#include "framework/core/core_service.h"

#include "framework/logging/log.h"
#include "framework/utility/type_id.h"

namespace Halvory {
namespace {

bool MayInitialize(const ICoreService& service) {
  if (!service.IsInitialized()) return true;
  Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.", ClassName(typeid(service)));
  return false;
}

bool MayDeinitialize(const ICoreService& service) {
  if (service.IsInitialized()) return true;
  Log::WarningFormat("Cannot deinitialize service of type '{0}'. It is not initialized.", ClassName(typeid(service)));
  return false;
}

}  // namespace

void CoreService::Initialize() {
  if (!MayInitialize(*this)) return;
  OnInitialize();
  isInitialized = true;
}

void CoreService::Deinitialize() {
  if (!MayDeinitialize(*this)) return;
  OnDeinitialize();
  isInitialized = false;
}

void AsyncCoreService::Initialize() {
  if (!MayInitialize(*this)) return;
  WillInitialize.Raise();
  OnInitialize([this](bool success) {
    isInitialized = success;
    (success ? InitializationSucceeded : InitializationFailed).Raise();
  });
}

void AsyncCoreService::Deinitialize() {
  const auto finish = [this] {
    isInitialized = false;
    Deinitialized.Raise();
  };
  // A service that is not running still raises Deinitialized, because CoreServiceInitializer waits
  // for that event before it calls back.
  if (!MayDeinitialize(*this)) return finish();
  WillDeinitialize.Raise();
  OnDeinitialize(finish);
}

}  // namespace Halvory
