/*
 * Provides the scene component that takes a plugin's messages by method name and hands them to the
 * service in Service. It logs what arrives, including the whole text of a message.
 */
#pragma once

#include "engine/scene/component.h"
#include "publishing/sdk/log.h"

namespace TRSDK {

/// Receives a messaging plugin's messages for its service, which stops when the receiver goes.
template <class ServiceType>
class PluginProxy : public engine::Component {
 public:
  // Set by AddProxy after the component is made, so it can be empty.
  engine::Ref<ServiceType> Service;

  void OnNativeMessage(std::string_view method, const std::string& text) override {
    Log::InfoFormat("{0}::{1}", typeName, method);
    if (method != "OnMessageReceived") return;
    Log::InfoFormat("Message JSON:\n{0}", text);
    if (Service) Service->OnMessageReceived(text);
  }

 protected:
  explicit PluginProxy(const char* typeName) : typeName(typeName) {}

 private:
  using Log = Tarvel::Quickfire::Utils::Log;

  void OnCreate() override { Log::InfoFormat("{0} created", typeName); }
  void OnDestroy() override {
    Log::InfoFormat("{0} destroyed", typeName);
    // Emptied before the service is told, so handlers of Deinitialized find the receiver already
    // detached.
    if (ServiceType* service = std::exchange(Service, nullptr)) service->MarkDeinitialized();
  }

  const char* typeName;
};

}  // namespace TRSDK
