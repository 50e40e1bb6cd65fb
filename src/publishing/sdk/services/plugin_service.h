#pragma once

#include <string>
#include <string_view>

#include "engine/platform/native_bridge.h"
#include "engine/scene/component.h"
#include "framework/core/core_service.h"
#include "framework/native/native_proxy_utility.h"
#include "publishing/sdk/services/native_services.h"

namespace engine {
class JsonObject;
}

namespace TRSDK {

/// The start and stop that the three services over a native plugin share.
class PluginService : public virtual Halvory::IAsyncCoreService {
 public:
  bool IsInitialized() const final { return isInitialized; }
  void Initialize() final;
  void Deinitialize() final;

  /// Marks the service as stopped, and says so.
  void MarkDeinitialized();

 protected:
  PluginService(const char* typeName, const char* pluginClass) : typeName(typeName), pluginClass(pluginClass) {}

  virtual void StartPlugin() {}
  /// Follows the news that the service has started.
  virtual void OnStarted() {}
  virtual void StopPlugin() {}

  engine::NativeValue Plugin() const { return engine::Native::Class(pluginClass); }
  void MarkInitialized();
  void LogCall(std::string_view operation) const;
  /// The object's members as texts, each logged with `logFormat`.
  static Halvory::Native::MessageData ReadMembers(const engine::JsonObject& object, std::string_view logFormat);

  /// Makes the object to which the plugin sends its messages.
  template <class Proxy, class Service>
  void AddProxy(Service& service) {
    gameObjectName = Plugin().Field("RECEIVER_OBJECT_NAME").AsText();
    Halvory::Native::NativeProxyUtility::GetOrAddNativeProxy<Proxy>(gameObjectName).Service = service;
  }
  template <class Proxy>
  void RemoveProxy() {
    if (HasProxy()) Halvory::Native::NativeProxyUtility::RemoveNativeProxy<Proxy>(std::exchange(gameObjectName, {}));
  }
  bool HasProxy() const { return !gameObjectName.empty(); }

 private:
  const char* typeName;
  const char* pluginClass;
  bool isInitialized = false;
  std::string gameObjectName;
};

}  // namespace TRSDK
